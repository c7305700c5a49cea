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
    # A stage run that finds no tables must not report a victory (an asset
    # folder that is not there at all is a bad option: see option-matrix).
    mkdir -p "$work/empty-assets"
    "$bin" --headless --auto --stage 1 --assets "$work/empty-assets" >"$work/out" 2>"$work/err"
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
  unreadable-input)
    # `mkdir d; riftguard --headless --input d` ended in an uncaught std::__ios_failure (exit 134);
    # so did --replay d and --replay /proc/self/mem. Each is one line and exit 2.
    mkdir -p "$work/d"
    mkfifo "$work/fifo"
    for args in "--headless --input $work/d" "--replay $work/d" "--replay /proc/self/mem" "--headless --input $work/fifo"; do
      timeout 20 "$bin" $args --assets "$assets" >"$work/out" 2>"$work/err"
      rc=$?
      [[ $rc -eq 2 ]] || { echo "$args: expected exit code 2, got $rc"; cat "$work/err"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "$args: expected a one-line error:"; cat "$work/err"; exit 1; }
      grep -q "cannot read the input file" "$work/err" || { cat "$work/err"; exit 1; }
    done
    ;;
  backup-recovery)
    # A data folder holding only a good PLAYER_DATA.txt.bak (gold 999, chapter 4): a --frames run wrote
    # the packaged default over both (gold 0, chapter 1); a dangling symlink as the save did the same.
    # Every start path goes on from the backup, and says so on stderr.
    good() { sed -e 's/"gold":[ ]*[0-9]*/"gold":999/' -e 's/"chapter":[ ]*[0-9]*/"chapter":4/' "$assets/PLAYER_DATA.txt"; }
    holds_progress() { grep -Eq '"gold": ?999' "$1" && grep -Eq '"chapter": ?4' "$1"; }
    for start in "--frames 300" "--frames 60 --scene Start" "--auto --stage 1 --hero-level 20"; do
      for save in none dangling; do
        rm -rf "$work/data" && mkdir -p "$work/data"
        good >"$work/data/PLAYER_DATA.txt.bak"
        [[ $save == dangling ]] && ln -s "$work/gone.txt" "$work/data/PLAYER_DATA.txt"
        "$bin" --headless $start --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err" ||
          { echo "$start, $save save: exit $?"; cat "$work/err"; exit 1; }
        case "$start" in
          --auto*) grep -q '"gold":\|"result":"victory"' "$work/out" || { cat "$work/out"; exit 1; } ;;
          *) holds_progress "$work/data/PLAYER_DATA.txt" || { echo "$start, $save save: progress lost"; cat "$work/data/PLAYER_DATA.txt"; exit 1; } ;;
        esac
        grep -Eq '"chapter": ?[45]' "$work/data/PLAYER_DATA.txt" || { echo "$start, $save save: chapter lost"; exit 1; }
        grep -q "backup" "$work/err" || { echo "$start, $save save: the recovery was not told on stderr"; cat "$work/err"; exit 1; }
        [[ ! -e "$work/gone.txt" ]] || { echo "the save was written through the dangling link"; exit 1; }
      done
    done
    ;;
  fifo-save)
    # A FIFO in place of the save hung the start for ever: it is refused (exit 5, one line) and never read.
    for args in "--frames 30" "--auto --stage 1" "--frames 30 --scene Start"; do
      rm -rf "$work/data" && mkdir -p "$work/data"
      mkfifo "$work/data/PLAYER_DATA.txt"
      timeout 30 "$bin" --headless $args --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err"
      rc=$?
      [[ $rc -eq 5 ]] || { echo "$args: expected exit code 5, got $rc"; cat "$work/err"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "$args: expected a one-line error:"; cat "$work/err"; exit 1; }
      grep -q "is not a regular file" "$work/err" || { cat "$work/err"; exit 1; }
      [[ -p "$work/data/PLAYER_DATA.txt" ]] || { echo "$args: the FIFO was replaced"; exit 1; }
      ! ls "$work/data" | grep -q corrupt || { echo "$args: something was set aside"; exit 1; }
    done
    # A folder as the save says so in plain words (it read "The save '…' it cannot be read").
    rm -rf "$work/data" && mkdir -p "$work/data/PLAYER_DATA.txt"
    "$bin" --headless --frames 10 --data-dir "$work/data" --assets "$assets" >/dev/null 2>"$work/err"
    grep -q "^riftguard: The save '.*' cannot be read (Is a directory); nothing was changed$" "$work/err" || { cat "$work/err"; exit 1; }
    ;;
  temp-sweep)
    # Killed runs left preferences.json.tmp-<pid>-<n> behind for ever (72 after 522 kills); the save's
    # own were swept. Every kind of temp file the game writes is swept at the next load.
    mkdir -p "$work/data"
    for name in preferences.json PLAYER_DATA.txt PLAYER_DATA.txt.bak; do echo '{"half' >"$work/data/$name.tmp-1-7"; done
    "$bin" --headless --frames 30 --data-dir "$work/data" --assets "$assets" >/dev/null 2>&1 || exit 1
    ! ls "$work/data" | grep -q '\.tmp-' || { echo "temp files stayed:"; ls "$work/data"; exit 1; }
    ;;
  no-symlink-writes)
    # analytics.jsonl was appended to through a symlink: the game's files are never written through one.
    mkdir -p "$work/data"
    echo "outside" >"$work/outside.txt"
    ln -s "$work/outside.txt" "$work/data/analytics.jsonl"
    "$bin" --headless --frames 30 --data-dir "$work/data" --assets "$assets" >/dev/null 2>"$work/err"
    [[ "$(cat "$work/outside.txt")" == outside ]] || { echo "written through the link"; exit 1; }
    # Replays play in their own mkdtemp folder and leave nothing behind.
    printf '{"riftguard":"input","version":1,"seed":3,"scene":"Start"}\n{"frame":20,"type":"end"}\n' >"$work/rec.jsonl"
    mkdir -p "$work/tmp"
    TMPDIR="$work/tmp" "$bin" --replay "$work/rec.jsonl" --assets "$assets" >"$work/out" 2>"$work/err" || { cat "$work/err"; exit 1; }
    grep -q '"frames":20' "$work/out" || { cat "$work/out"; exit 1; }
    [[ -z "$(ls -A "$work/tmp")" ]] || { echo "the replay left files behind:"; ls "$work/tmp"; exit 1; }
    ;;
  damaged-assets)
    # Broken data never pays: UnitData.txt missing, an unknown monster id, an empty MonsterPool or a
    # negative MonsterNum let `--auto --stage 1` report a victory after 151 frames with 0 kills, pay
    # 200 gold and move the chapter on. No run may both report a victory and read broken data; each
    # fails in one line, keeps the save, and --validate reports the damage.
    waves() { awk -F'\t' -v OFS='\t' -v col="$1" -v val="$2" 'NR > 3 && $1 == "1" { $col = val } { print }' \
      "$assets/Tables/WaveData.txt" >"$3/Tables/WaveData.txt"; }
    damage() {
      local dir="$work/assets-$1"
      rm -rf "$dir" && cp -r "$assets" "$dir"
      case "$1" in
        no-unit-table) rm "$dir/Tables/UnitData.txt" ;;
        no-stage-table) rm "$dir/Tables/StageData.txt" ;;
        no-hero-table) rm "$dir/Tables/HeroData.txt" ;;
        no-anim-data) rm "$dir/Data/ANIMDATA.json" ;;
        unknown-monster) waves 4 99999 "$dir" ;;
        empty-pool) waves 4 "" "$dir" ;;
        negative-count) waves 5 -3 "$dir" ;;
        no-monsters) waves 5 0 "$dir" ;;
        bad-utf8-texts) printf '1\t\xff\xfe\tbad\t\xc3\tbad\n' >>"$dir/Tables/GLocalization.txt" ;;
      esac
    }
    for broken in no-unit-table no-stage-table no-hero-table no-anim-data unknown-monster empty-pool negative-count no-monsters bad-utf8-texts; do
      damage "$broken"
      "$bin" --validate --assets "$work/assets-$broken" >"$work/out" 2>&1
      [[ $? -eq 1 ]] || { echo "$broken: --validate found nothing"; tail -3 "$work/out"; exit 1; }
      [[ $broken == bad-utf8-texts ]] && { grep -q "not valid UTF-8" "$work/out" || { tail -3 "$work/out"; exit 1; }; continue; }
      rm -rf "$work/data" && mkdir -p "$work/data" && cp "$assets/PLAYER_DATA.txt" "$work/data/"
      "$bin" --headless --auto --stage 1 --data-dir "$work/data" --assets "$work/assets-$broken" >"$work/out" 2>"$work/err"
      rc=$?
      ! grep -q victory "$work/out" || { echo "$broken: a victory on broken data"; cat "$work/out"; exit 1; }
      [[ $rc -eq 1 ]] || { echo "$broken: expected exit code 1, got $rc"; cat "$work/err"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "$broken: expected a one-line error:"; cat "$work/err"; exit 1; }
      cmp -s "$assets/PLAYER_DATA.txt" "$work/data/PLAYER_DATA.txt" || { echo "$broken: the save changed"; exit 1; }
      # The game's own battle ends as an error too, and the run says so.
      "$bin" --headless --frames 400 --stage 1 --data-dir "$work/data" --assets "$work/assets-$broken" >"$work/out" 2>"$work/err"
      rc=$?
      [[ $rc -ne 0 && -s "$work/err" ]] || { echo "$broken: a --frames run passed for a good one (exit $rc)"; exit 1; }
      ! grep -q '"chapter": 2' "$work/data/PLAYER_DATA.txt" || { echo "$broken: the chapter moved on"; exit 1; }
    done
    # With a table missing, the log keeps its line and stderr has it in English.
    "$bin" --headless --frames 60 --data-dir "$work/data" --assets "$work/assets-no-stage-table" >"$work/out" 2>"$work/err"
    [[ $? -eq 1 ]] || { echo "a missing table: expected exit code 1"; exit 1; }
    grep -q "资源加载内容出错：Tables/StageData" "$work/out" || { echo "the log line changed"; cat "$work/out"; exit 1; }
    grep -q "^riftguard: could not load the content Tables/StageData$" "$work/err" || { cat "$work/err"; exit 1; }
    # Assets without a packaged PLAYER_DATA.txt and a fresh data folder: what is played is kept.
    rm -rf "$work/assets-nosave" && cp -r "$assets" "$work/assets-nosave" && rm "$work/assets-nosave/PLAYER_DATA.txt"
    rm -rf "$work/fresh"
    "$bin" --headless --frames 60 --data-dir "$work/fresh" --assets "$work/assets-nosave" >/dev/null 2>"$work/err" || exit 1
    grep -q '"current_heroid"' "$work/fresh/PLAYER_DATA.txt" || { echo "nothing was saved"; cat "$work/err"; exit 1; }
    ;;
  stderr-reports)
    # A corrupt save recovered in an --auto run was told nowhere (the run turns its log off).
    mkdir -p "$work/data"
    printf '{"id":10051,"gold":' >"$work/data/PLAYER_DATA.txt"
    "$bin" --headless --auto --stage 1 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err" || exit 1
    grep -q victory "$work/out" || exit 1
    grep -q "^riftguard: The save '.*' is unusable" "$work/err" || { echo "not told on stderr:"; cat "$work/err"; exit 1; }
    # The same in the game: the log line stays, stderr has it too.
    printf '{"id":' >"$work/data/PLAYER_DATA.txt"
    "$bin" --headless --frames 30 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err" || exit 1
    grep -q "is unusable" "$work/out" && grep -q "^riftguard: The save '.*' is unusable" "$work/err" || { cat "$work/err"; exit 1; }
    ;;
  save-values)
    # A save with hero_level 2147483647 or current_heroid 999 fought with no hero (heroHp 0, no skills),
    # a defeat, exit 0, no line. Such a value is played as the nearest one the tables serve, with a warning.
    for edit in 's/"hero_level":[ ]*[0-9]*/"hero_level":2147483647/' 's/"current_heroid":[ ]*[0-9]*/"current_heroid":999/' \
                's/"hero_level":[ ]*[0-9]*/"hero_level":-5/'; do
      rm -rf "$work/data" && mkdir -p "$work/data"
      sed -e "$edit" "$assets/PLAYER_DATA.txt" >"$work/data/PLAYER_DATA.txt"
      "$bin" --headless --auto --stage 1 --data-dir "$work/data" --assets "$assets" >"$work/out" 2>"$work/err" ||
        { echo "$edit: exit $?"; cat "$work/err"; exit 1; }
      ! grep -q '"heroHp":0,' "$work/out" || { echo "$edit: fought without a hero"; cat "$work/out"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] && grep -q "^riftguard: the save's .* playing" "$work/err" ||
        { echo "$edit: expected one warning:"; cat "$work/err"; exit 1; }
    done
    ;;
  option-matrix)
    # Every option is checked once, before any mode runs: a bad value exits 2 with one line on stderr.
    run() {
      "$bin" --headless --frames 1 --data-dir "$work/data" --assets "$assets" "$@" >"$work/out" 2>"$work/err" </dev/null
      rc=$?
      [[ $rc -eq 2 ]] || { echo "$*: expected exit code 2, got $rc"; cat "$work/err"; exit 1; }
      [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "$*: expected a one-line error:"; cat "$work/err"; exit 1; }
    }
    numbered="--frames --seed --scene --lang --switch-lang --view --guide --ads --window --screenshot --stage
              --hero-level --big-move --passive --equip --showcase --page --input --replay --stages --levels --seeds --jobs"
    named="--data-dir --assets --record --results"  # any name may be a file's: missing and empty only
    for option in $numbered $named; do
      run "$option"
      run "$option" ""
    done
    for option in $numbered; do
      for value in -1 99999999999999999999 abc; do run "$option" "$value"; done
    done
    # Checked in every mode, not only in the one that reads them.
    run --stage 22
    run --stage 999999 --frames 600
    run --auto --view Nope
    run --auto --scene Nope
    run --auto --screenshot a.png
    run --auto --guide 99_99
    run --guide 99_99 --scene Start
    run --big-move 999999
    run --passive 999999
    run --showcase 999999
    run --equip "1058;999999"
    run --equip 1058,1064
    run --assets "$work/nowhere"
    run --hero-level 1000
    printf '{"riftguard":"input","version":1,"stage":999999}\n' >"$work/rec.jsonl"
    "$bin" --replay "$work/rec.jsonl" --assets "$assets" >/dev/null 2>"$work/err"
    [[ $? -eq 2 && $(wc -l <"$work/err") -eq 1 ]] || { echo "a replay of stage 999999:"; cat "$work/err"; exit 1; }
    # A windowed --scene Nope without a display said "no display" (exit 1): the option comes first.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --scene Nope --data-dir "$work/data" --assets "$assets" \
      >/dev/null 2>"$work/err"
    [[ $? -eq 2 ]] || { echo "--scene Nope in a window:"; cat "$work/err"; exit 1; }
    ;;
  *)
    echo "unknown case $case"
    exit 1
    ;;
esac
