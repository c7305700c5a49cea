#!/usr/bin/env bash
# The reliability campaign, run by hand (it takes minutes, not seconds):
#   tests/app/campaign.sh <riftguard> <assets> <work-dir> [rounds] [instances]
# Each round starts several automatic battles at once on one data folder.
# One instance per folder may run: the others must exit 3 and change
# nothing, the save must always parse, and its gold must be exactly what
# the battles that ran paid in.
set -uo pipefail
bin="$1" assets="$2" work="$3" rounds="${4:-150}" instances="${5:-8}"
rm -rf "$work" && mkdir -p "$work/data"
cp "$assets/PLAYER_DATA.txt" "$work/data/"
gold() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["gold"])' "$work/data/PLAYER_DATA.txt"; }
ran=0 refused=0 torn=0 lost=0 other=0
for round in $(seq "$rounds"); do
  before=$(gold) || { echo "round $round: the save does not parse"; torn=$((torn + 1)); break; }
  for i in $(seq "$instances"); do
    "$bin" --headless --auto --stage 1 --seed "$i" --data-dir "$work/data" --assets "$assets" \
      >"$work/out.$i" 2>"$work/err.$i" &
  done
  wait
  paid=0
  for i in $(seq "$instances"); do
    if grep -q '"result"' "$work/out.$i"; then
      ran=$((ran + 1))
      paid=$((paid + $(grep -o '"gold":[0-9]*' "$work/out.$i" | head -1 | cut -d: -f2)))
    elif grep -q "already running" "$work/err.$i"; then
      refused=$((refused + 1))
    else
      other=$((other + 1)); cat "$work/err.$i"
    fi
  done
  after=$(gold) || { echo "round $round: the save is torn"; torn=$((torn + 1)); break; }
  [[ $after -eq $((before + paid)) ]] || { echo "round $round: gold $before + $paid paid became $after"; lost=$((lost + 1)); }
  python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$work/data/preferences.json" 2>/dev/null ||
    [[ ! -e "$work/data/preferences.json" ]] || { echo "round $round: preferences torn"; torn=$((torn + 1)); }
done
echo "campaign: $rounds rounds x $instances instances: $ran ran, $refused refused (exit 3), $other other failures, $torn torn, $lost with gold lost"
[[ $torn -eq 0 && $lost -eq 0 && $other -eq 0 ]]
