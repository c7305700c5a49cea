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
  second-instance)
    # Two games on one data folder would tear the save: the second says so and exits 3.
    "$bin" --headless --data-dir "$work/data" --assets "$assets" >"$work/first.log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do [[ -f "$work/data/PLAYER_DATA.txt" ]] && break; sleep 0.1; done
    "$bin" --headless --frames 10 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err"
    rc=$?
    "$bin" --headless --auto --stage 1 --data-dir "$work/data" --assets "$assets" >"$work/out2" 2>"$work/err2"
    rc2=$?
    kill -TERM "$pid"; wait "$pid"
    [[ $rc -eq 3 && $rc2 -eq 3 ]] || { echo "expected exit code 3 twice, got $rc and $rc2"; cat "$work/err"; exit 1; }
    [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "expected a one-line error:"; cat "$work/err"; exit 1; }
    grep -q "already running" "$work/err"
    ;;
  auto-keeps-the-save)
    # Tried levels, unreached stages and bad numbers never change the save.
    mkdir -p "$work/data"
    cp "$assets/PLAYER_DATA.txt" "$work/data/PLAYER_DATA.txt"
    before=$(cat "$work/data/PLAYER_DATA.txt")
    run() { "$bin" --headless --auto --seed 1 --data-dir "$work/data" --assets "$assets" "$@" >"$work/out" 2>"$work/err"; }
    for args in "--stage 1 --hero-level 5" "--stage 2" "--stage 1 --equip 1058"; do
      run $args || { echo "$args: exit $?"; cat "$work/err"; exit 1; }
      [[ "$(cat "$work/data/PLAYER_DATA.txt")" == "$before" ]] || { echo "$args changed the save"; exit 1; }
    done
    for args in "--stage 999999" "--stage 22" "--stage 1 --hero-level 1000"; do
      run $args
      rc=$?
      [[ $rc -eq 2 ]] || { echo "$args: expected exit code 2, got $rc"; cat "$work/out"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "$args: expected a one-line error:"; cat "$work/err"; exit 1; }
      [[ "$(cat "$work/data/PLAYER_DATA.txt")" == "$before" ]] || { echo "$args changed the save"; exit 1; }
    done
    ;;
  endless)
    # The rift opens once stage 7 is cleared; a tried level plays it without writing the save.
    mkdir -p "$work/data"
    cp "$assets/PLAYER_DATA.txt" "$work/data/PLAYER_DATA.txt"
    before=$(cat "$work/data/PLAYER_DATA.txt")
    "$bin" --headless --auto --endless --seed 1 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc -eq 2 ]] || { echo "a new save's rift: expected exit code 2, got $rc"; cat "$work/out"; exit 1; }
    grep -q 'stage 7' "$work/err" || { echo "the refusal does not say what opens the rift:"; cat "$work/err"; exit 1; }
    "$bin" --headless --auto --endless --seed 1 --hero-level 10 --data-dir "$work/data" --assets "$assets" \
      >"$work/out" 2>"$work/err" || { echo "the tried run failed"; cat "$work/err"; exit 1; }
    line=$(cat "$work/out")
    [[ $(wc -l <"$work/out") -eq 1 ]] || { echo "expected one result line:"; cat "$work/out"; exit 1; }
    [[ "$line" =~ \"result\":\"defeat\",\"endless\":true,.*\"wave\":([0-9]+),.*\"skills\":\{\"1\":.*\"hash\": ]] ||
      { echo "not a rift result line: $line"; exit 1; }
    (( BASH_REMATCH[1] > 5 )) || { echo "the run ended at wave ${BASH_REMATCH[1]}"; exit 1; }
    [[ "$(cat "$work/data/PLAYER_DATA.txt")" == "$before" ]] || { echo "a tried rift run changed the save"; exit 1; }
    "$bin" --balance --endless --levels 10-11 --seeds 1-1 --jobs 2 --results "$work/balance.json" \
      --assets "$assets" >"$work/table" 2>"$work/err" || { echo "the rift balance failed"; cat "$work/err"; exit 1; }
    grep -qE '^\| median wave \| [0-9]+ \| [0-9]+ \|$' "$work/table" || { echo "no median row:"; cat "$work/table"; exit 1; }
    ;;
  auto-no-waves)
    # A stage listed in the stage table but without waves: an error, and no progress.
    cp -r "$assets" "$work/assets"
    awk -F'\t' 'NR <= 3 || $1 != "1"' "$assets/Tables/WaveData.txt" >"$work/assets/Tables/WaveData.txt"
    mkdir -p "$work/data"
    cp "$assets/PLAYER_DATA.txt" "$work/data/PLAYER_DATA.txt"
    before=$(cat "$work/data/PLAYER_DATA.txt")
    "$bin" --headless --auto --stage 1 --data-dir "$work/data" --assets "$work/assets" >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc -eq 1 ]] || { echo "expected exit code 1, got $rc"; cat "$work/out"; exit 1; }
    ! grep -q victory "$work/out" || { echo "a stage without waves was won"; exit 1; }
    [[ "$(cat "$work/data/PLAYER_DATA.txt")" == "$before" ]] || { echo "the save changed"; exit 1; }
    ;;
  save-fails)
    # A data folder that cannot take the save: one line on stderr, exit 4, never a victory.
    : >"$work/file"
    "$bin" --headless --auto --stage 1 --data-dir "$work/file" --assets "$assets" >"$work/out" 2>"$work/err"
    rc=$?
    [[ $rc -eq 4 ]] || { echo "a file as the data folder: expected exit code 4, got $rc"; cat "$work/out" "$work/err"; exit 1; }
    [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "expected a one-line error:"; cat "$work/err"; exit 1; }
    ! grep -q victory "$work/out"
    "$bin" --headless --frames 5 --data-dir "" 2>"$work/err"
    rc=$?
    [[ $rc -eq 2 ]] || { echo "--data-dir \"\": expected exit code 2, got $rc"; exit 1; }
    # An immutable folder refuses every write, even root's (skipped where chattr is not allowed).
    mkdir -p "$work/data"
    "$bin" --headless --frames 5 --data-dir "$work/data" --assets "$assets" >/dev/null 2>&1 || exit 1
    if chattr +i "$work/data" 2>/dev/null; then
      "$bin" --headless --auto --stage 1 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err"
      rc=$?
      "$bin" --headless --frames 5 --data-dir "$work/data" --assets "$assets" >/dev/null 2>"$work/err2"
      rc2=$?
      chattr -i "$work/data"
      [[ $rc -eq 4 && $rc2 -eq 4 ]] || { echo "read-only folder: expected exit code 4 twice, got $rc and $rc2"; cat "$work/err"; exit 1; }
      ! grep -q victory "$work/out" || { echo "a battle that could not be saved printed its result"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "expected a one-line error:"; cat "$work/err"; exit 1; }
    else
      echo "chattr refused: the read-only folder case was not run"
    fi
    ;;
  unreadable-save)
    # A save the OS will not hand over stops the start, exit 5, and every file stays.
    mkdir -p "$work/data/PLAYER_DATA.txt"
    cp "$assets/PLAYER_DATA.txt" "$work/data/PLAYER_DATA.txt.bak"
    for args in "--frames 30" "--auto --stage 1"; do
      "$bin" --headless $args --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err"
      rc=$?
      [[ $rc -eq 5 ]] || { echo "$args: expected exit code 5, got $rc"; cat "$work/err"; exit 1; }
      [[ -d "$work/data/PLAYER_DATA.txt" ]] || { echo "$args: the unreadable save was moved"; exit 1; }
      ! ls "$work/data" | grep -q corrupt || { echo "$args: something was set aside"; exit 1; }
      cmp -s "$assets/PLAYER_DATA.txt" "$work/data/PLAYER_DATA.txt.bak" || { echo "$args: the backup changed"; exit 1; }
    done
    ;;
  record-replay)
    # A battle recorded in a window (offscreen) replays headless to the same hash.
    mkdir -p "$work/data"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --stage 1 --auto --frames 200 --seed 5 \
      --record "$work/battle.jsonl" --data-dir "$work/data" --assets "$assets" >"$work/recorded" 2>"$work/rec.err" ||
      { echo "the recording run failed"; tail -5 "$work/rec.err"; exit 1; }
    "$bin" --replay "$work/battle.jsonl" --assets "$assets" >"$work/replayed" 2>"$work/rep.err" ||
      { echo "the replay failed"; tail -5 "$work/rep.err"; exit 1; }
    recorded=$(grep -o '"hash":"[0-9a-f]*"' "$work/recorded" | tail -1)
    replayed=$(grep -o '"hash":"[0-9a-f]*"' "$work/replayed" | tail -1)
    [[ -n "$recorded" && "$recorded" == "$replayed" ]] || { echo "recorded $recorded, replayed $replayed"; exit 1; }
    # The same recording played twice gives the same hash; a damaged one is refused in one line.
    "$bin" --replay "$work/battle.jsonl" --assets "$assets" 2>/dev/null | grep -q "$recorded" || { echo "a second replay differs"; exit 1; }
    { head -1 "$work/battle.jsonl"; echo '{"frame":3,"type":"warp"}'; } >"$work/bad.jsonl"
    "$bin" --replay "$work/bad.jsonl" --assets "$assets" >/dev/null 2>"$work/err"
    rc=$?
    [[ $rc -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || { echo "a bad recording: exit $rc"; cat "$work/err"; exit 1; }
    grep -q "line 2" "$work/err"
    ;;
  input-script)
    # A script drives a headless battle: a drag from a skill button, taps and focus changes.
    cat >"$work/play.jsonl" <<'SCRIPT'
{"frame":120,"type":"drag","x":1200,"y":390,"toX":700,"toY":360,"frames":20}
{"frame":200,"type":"tap","x":640,"y":300}
{"frame":203,"type":"tap","x":640,"y":300}
{"frame":260,"type":"focusLost"}
{"frame":262,"type":"focusGained"}
{"frame":300,"type":"key","key":"Space"}
SCRIPT
    "$bin" --headless --stage 1 --seed 2 --input "$work/play.jsonl" --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err" ||
      { echo "the scripted run failed"; tail -5 "$work/err"; exit 1; }
    grep -q '"frames":300,"battles":1,"hash":"' "$work/out" || { cat "$work/out" | tail -3; exit 1; }
    "$bin" --stage 1 --input "$work/play.jsonl" 2>"$work/err"
    rc=$?
    [[ $rc -eq 2 ]] || { echo "--input without --headless: exit $rc"; exit 1; }
    ;;
  quiet-trial)
    # A trial does not save; the document it would have written is a debug line, not console output.
    "$bin" --headless --frames 60 --stage 1 --hero-level 3 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>&1 || exit 1
    ! grep -q '"current_heroid"' "$work/out" || { echo "the unsaved document was printed"; exit 1; }
    "$bin" --headless --frames 60 --stage 1 --hero-level 3 --debug --data-dir "$work/data" --assets "$assets" >"$work/out" 2>&1 || exit 1
    grep -q '"current_heroid"' "$work/out" || { echo "--debug hides the unsaved document"; exit 1; }
    ;;
  guide-start)
    # --guide opens the tutorial at a step of any guide, on a save it never writes.
    "$bin" --headless --frames 200 --scene Start --guide 2 --debug --data-dir "$work/data" --assets "$assets" >"$work/out" 2>&1 || exit 1
    grep -q 'guide step 2_1 shows' "$work/out" || { echo "the second guide did not show"; cat "$work/out"; exit 1; }
    grep -q '"guide_id": *1,' "$work/data/PLAYER_DATA.txt" || { echo "the look at a step wrote the save"; exit 1; }
    "$bin" --headless --frames 10 --guide 2_0 2>"$work/err"
    [[ $? -eq 2 ]] || { echo "a bad step must exit with 2"; exit 1; }
    ;;
  gallery-loads-everything)
    # Every template the screens gallery shows is registered: no load errors.
    "$bin" --headless --scene ScreensGallery --frames 120 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>&1 || exit 1
    ! grep "资源加载内容出错" "$work/out" || { echo "the gallery failed to load templates"; exit 1; }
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
