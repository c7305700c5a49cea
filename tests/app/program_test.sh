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
  user-id)
    # The ad user id comes from the system's randomness, once per data folder:
    # the same in the next run, another in another folder with the same seed.
    id_of() { grep -A1 '"GetUserID"' "$1/preferences.json" | grep -o '[0-9a-f]\{32\}'; }
    for dir in a a b; do
      "$bin" --headless --frames 30 --seed 3 --data-dir "$work/$dir" --assets "$assets" >"$work/$dir.log" 2>&1 || exit 1
      [[ $dir == a && -z ${first:-} ]] && first=$(id_of "$work/a")
    done
    [[ ${#first} -eq 32 ]] || { echo "no user id stored"; cat "$work/a/preferences.json"; exit 1; }
    [[ $(id_of "$work/a") == "$first" ]] || { echo "the user id changed between runs"; exit 1; }
    [[ $(id_of "$work/b") != "$first" ]] || { echo "two data folders share a user id"; exit 1; }
    grep -q '"call":"InitUser"' "$work/a/analytics.jsonl" || { echo "no analytics user"; exit 1; }
    ;;
  *)
    echo "unknown case $case"
    exit 1
    ;;
esac
