#!/usr/bin/env bash
# Runs the riftguard program the way a player or CI would.
#   program_test.sh <riftguard> <assets> <work-dir> <case>
set -uo pipefail
bin="$1" assets="$2" work="$3" case="$4"
rm -rf "$work" && mkdir -p "$work"

case "$case" in
  demo)
    "$bin" --headless --frames 120 --data-dir "$work/data" --assets "$assets"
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
  *)
    echo "unknown case $case"
    exit 1
    ;;
esac
