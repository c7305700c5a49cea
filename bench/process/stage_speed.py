#!/usr/bin/env python3
"""Whole-process speed of every stage headless: game time over wall time.

Runs `riftguard --headless --auto --stage N --seed 1 --hero-level 20` for each
stage (start-up, tables, battle and exit included), RUNS times, and prints
simulated seconds per real second from the fastest run and the median one.
Given two programs it alternates them run by run, so that a busy machine
slows both alike (a before/after comparison). Pin it to one core:
`taskset -c 3 bench/process/stage_speed.py build/rel/app/riftguard [OTHER]`.
"""
import argparse
import json
import statistics
import subprocess
import sys
import time


def run(program, stage, assets):
    started = time.perf_counter()
    out = subprocess.run([program, "--headless", "--auto", "--stage", str(stage), "--seed", "1", "--hero-level", "20",
                          "--assets", assets], capture_output=True, text=True, check=False)
    wall = time.perf_counter() - started
    lines = out.stdout.strip().splitlines()
    if out.returncode != 0 or not lines:
        raise RuntimeError(f"{program} stage {stage}: exit {out.returncode}: {out.stderr.strip()}")
    return wall, json.loads(lines[-1])["simSeconds"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+", help="one riftguard, or two to compare")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--stages", default="1-14", help="a range, e.g. 1-14")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    first, _, last = args.stages.partition("-")
    stages = range(int(first), int(last or first) + 1)
    header = "".join(f" | {'best x':>7} {'median x':>8} {'ms':>6}" for _ in args.programs)
    print(f"{'stage':>5} {'sim s':>6}{header}")
    print("       " + " | ".join(f"{p[-38:]:>24}" for p in args.programs))
    slowest = [None] * len(args.programs)
    for stage in stages:
        walls = [[] for _ in args.programs]
        sim = 0.0
        for _ in range(args.runs):
            for i, program in enumerate(args.programs):
                wall, sim = run(program, stage, args.assets)
                walls[i].append(wall)
        cells = ""
        for i, w in enumerate(walls):
            best, median = sim / min(w), sim / statistics.median(w)
            slowest[i] = best if slowest[i] is None else min(slowest[i], best)
            cells += f" | {best:>7.0f} {median:>8.0f} {min(w) * 1000:>6.1f}"
        print(f"{stage:>5} {sim:>6.1f}{cells}", flush=True)
    print("slowest stage (best run): " + ", ".join(f"{s:.0f}x" for s in slowest))
    return 0


if __name__ == "__main__":
    sys.exit(main())
