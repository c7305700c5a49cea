#!/usr/bin/env bash
# Runs the riftguard program the way a player or CI would.
#   program_test.sh <riftguard> <assets> <work-dir> <case>
set -uo pipefail
bin="$1" assets="$2" work="$3" case="$4"
rm -rf "$work" && mkdir -p "$work"

case "$case" in
  demo)
    "$bin" --headless --frames 120 --scene Demo --data-dir "$work/data" --assets "$assets"
    ;;
  bad-option)
    "$bin" --frames ten 2>"$work/err"
    rc=$?
    [[ $rc -eq 2 ]] || { echo "expected exit code 2, got $rc"; exit 1; }
    [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "expected a one-line error:"; cat "$work/err"; exit 1; }
    grep -q -- "--frames" "$work/err"
    ;;
  sigterm)
    # SIGTERM must take the normal quit path, which saves the preferences.
    "$bin" --headless --data-dir "$work/data" --assets "$assets" &
    pid=$!
    sleep 1
    kill -TERM "$pid"
    wait "$pid"
    rc=$?
    [[ $rc -eq 0 ]] || { echo "expected exit code 0 after SIGTERM, got $rc"; exit 1; }
    [[ -f "$work/data/preferences.json" ]] || { echo "the quit path did not save the preferences"; exit 1; }
    ;;
  save)
    # First launch copies the packaged save, quitting writes it pretty-printed,
    # and the next run reads it back without setting anything aside.
    "$bin" --headless --frames 300 --data-dir "$work/data" --assets "$assets" >"$work/run1.log" 2>&1 || exit 1
    grep -q '^  "firstwin_date": ' "$work/data/PLAYER_DATA.txt" || { echo "save not pretty-printed"; exit 1; }
    "$bin" --headless --frames 60 --data-dir "$work/data" --assets "$assets" >"$work/run2.log" 2>&1 || exit 1
    ! ls "$work/data" | grep -q corrupt || { echo "a good save was set aside"; exit 1; }
    ;;
  corrupt-save)
    # A damaged save is kept aside and replaced; the game starts anyway.
    mkdir -p "$work/data"
    printf '{"id":10051,"gold":' >"$work/data/PLAYER_DATA.txt"
    "$bin" --headless --frames 60 --data-dir "$work/data" --assets "$assets" >"$work/run.log" 2>&1 || exit 1
    ls "$work/data" | grep -q '^PLAYER_DATA.txt.corrupt-' || { echo "the damaged save was not kept aside"; exit 1; }
    grep -q '"current_heroid"' "$work/data/PLAYER_DATA.txt" || { echo "the save was not replaced"; exit 1; }
    ;;
  validate)
    "$bin" --validate --assets "$assets" >"$work/out" 2>&1
    rc=$?
    tail -1 "$work/out" | grep -q '^content: 0 violations$' || { cat "$work/out"; exit 1; }
    [[ $rc -eq 0 ]]
    ;;
  auto-no-content)
    # A stage run that finds no tables must not report a victory.
    "$bin" --headless --auto --stage 1 --assets "$work/nowhere" >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc -eq 1 ]] || { echo "expected exit code 1, got $rc"; cat "$work/out"; exit 1; }
    ! grep -q victory "$work/out"
    ;;
  balance)
    # The matrix gives the same table and results file however many battles run at once.
    for jobs in 1 4; do
      "$bin" --balance --stages 1-2 --levels 1-2 --seeds 1-2 --jobs $jobs --assets "$assets" \
        --results "$work/results-$jobs.json" >"$work/table-$jobs" 2>"$work/err-$jobs" || { cat "$work/err-$jobs"; exit 1; }
    done
    cmp "$work/table-1" "$work/table-4" || { diff "$work/table-1" "$work/table-4"; exit 1; }
    cmp "$work/results-1.json" "$work/results-4.json" || exit 1
    [[ $(grep -c '"run":{"result":' "$work/results-1.json") -eq 8 ]] || { cat "$work/results-1.json"; exit 1; }
    grep -q '^| median |' "$work/table-1" || { cat "$work/table-1"; exit 1; }
    ;;
  balance-no-content)
    # Battles that cannot run are reported, never counted as defeats.
    "$bin" --balance --stages 1 --levels 1-2 --seeds 1 --assets "$work/nowhere" --results "$work/r.json" >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc -eq 1 ]] || { echo "expected exit code 1, got $rc"; exit 1; }
    grep -q '^| seed 1 | ? |$' "$work/out" || { cat "$work/out"; exit 1; }
    [[ $(grep -c '"error":' "$work/r.json") -eq 2 ]] || { cat "$work/r.json"; exit 1; }
    ;;
  *)
    echo "unknown case $case"
    exit 1
    ;;
esac
