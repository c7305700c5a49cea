#!/usr/bin/env python3
"""Tunes each stage's monster health so that the automatic player's lowest
winning hero level (median over a few seeds) meets a target per stage.

    tools/tune_balance.py [--program build/release/app/riftguard] [--seeds 1,2,3,4,5]
                          [--targets 1,1,2,3,...] [--stages 3-21]
                          [--equip "1020;1013;1007"] [--big-move 4] [--passive 0]

The loadout defaults to the one every player has after the tutorial (the
hero's own set with the first summon in the first slot); "--equip ''" tunes
for the hero's own set.

Each stage is tuned on its own copy of the assets (monster health of all its
waves scaled by one factor, found by bisection), then the new HpBonus values
are written into assets/Tables/WaveData.txt. Check the result with
scripts/balance.
"""
import argparse
import json
import math
import os
import shutil
import statistics
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
WAVES = os.path.join("Tables", "WaveData.txt")
HP_BONUS = 8  # column of HpBonus


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def scaled(lines, stage, factor):
    out = []
    for i, line in enumerate(lines):
        cells = line.split("\t")
        if i >= 3 and len(cells) > HP_BONUS and cells[0] == str(stage):
            cells[HP_BONUS] = str(max(-90, round((100 + int(cells[HP_BONUS])) * factor - 100)))
        out.append("\t".join(cells))
    return out


LOADOUT = []  # extra options of every battle: the loadout tuned for


def wins(program, assets, stage, level, seed):
    out = subprocess.run([program, "--headless", "--auto", "--stage", str(stage), "--seed", str(seed),
                          "--hero-level", str(level), "--assets", assets] + LOADOUT,
                         capture_output=True, text=True, check=True)
    return json.loads(out.stdout.strip().splitlines()[-1])["result"] == "victory"


def lowest(program, assets, stage, seed, top):
    # Wins rise with the level: the first winning level by bisection.
    lo, hi = 1, top + 1
    while lo < hi:
        mid = (lo + hi) // 2
        if wins(program, assets, stage, mid, seed):
            hi = mid
        else:
            lo = mid + 1
    return lo


def median_lowest(program, assets, stage, seeds, top):
    return statistics.median_low([lowest(program, assets, stage, s, top) for s in seeds])


def tune(program, base_lines, stage, target, seeds, top):
    work = tempfile.mkdtemp(prefix=f"rg-tune-{stage}-")
    assets = os.path.join(work, "assets")
    shutil.copytree(os.path.join(ROOT, "assets"), assets)
    path = os.path.join(assets, WAVES)

    def level_at(factor):
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(scaled(base_lines, stage, factor)))
        return median_lowest(program, assets, stage, seeds, top)

    lo, hi = math.log(0.2), math.log(12.0)
    best = 1.0
    for _ in range(9):
        mid = (lo + hi) / 2
        if level_at(math.exp(mid)) >= target:
            best, hi = math.exp(mid), mid
        else:
            lo = mid
    shutil.rmtree(work)
    return stage, best


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", default=os.path.join(ROOT, "build/release/app/riftguard"))
    p.add_argument("--seeds", default="1,2,3,4,5")
    p.add_argument("--equip", default="1020;1013;1007")
    p.add_argument("--big-move")
    p.add_argument("--passive")
    p.add_argument("--targets", default="1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,19")
    p.add_argument("--stages", default="3-21")
    p.add_argument("--top", type=int, default=20)
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    args = p.parse_args()
    if args.equip:
        LOADOUT.extend(["--equip", args.equip])
    for option, value in (("--big-move", args.big_move), ("--passive", args.passive)):
        if value:
            LOADOUT.extend([option, value])
    targets = [int(t) for t in args.targets.split(",")]
    first, _, last = args.stages.partition("-")
    stages = range(int(first), int(last or first) + 1)
    seeds = [int(s) for s in args.seeds.split(",")]
    path = os.path.join(ROOT, "assets", WAVES)
    base = read_rows(path)
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda s: tune(args.program, base, s, targets[s - 1], seeds, args.top), stages))
    lines = base
    for stage, factor in results:
        print(f"stage {stage}: monster health x{factor:.2f}")
        lines = scaled(lines, stage, factor)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
