#!/usr/bin/env python3
"""Whole-process speed of every stage headless: game time over wall time.

Runs `riftguard --headless --auto --stage N --seed 1 --hero-level 20` for each
stage (start-up, tables, battle and exit included), RUNS times, and prints the
median of simulated seconds per real second. Pin it to one core for figures
that compare: `taskset -c 3 bench/process/stage_speed.py build/rel/app/riftguard`.
"""
import argparse
import json
import statistics
import subprocess
import sys
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("riftguard")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--stages", default="1-14", help="a range, e.g. 1-14")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    first, _, last = args.stages.partition("-")
    stages = range(int(first), int(last or first) + 1)
    print(f"{'stage':>5} {'sim s':>8} {'wall ms':>9} {'x real time':>12}")
    worst = None
    for stage in stages:
        walls, sim = [], 0.0
        for _ in range(args.runs):
            started = time.perf_counter()
            out = subprocess.run([args.riftguard, "--headless", "--auto", "--stage", str(stage), "--seed", "1",
                                  "--hero-level", "20", "--assets", args.assets],
                                 capture_output=True, text=True, check=False)
            walls.append(time.perf_counter() - started)
            lines = out.stdout.strip().splitlines()
            if out.returncode != 0 or not lines:
                print(f"stage {stage}: exit {out.returncode}: {out.stderr.strip()}", file=sys.stderr)
                return 1
            sim = json.loads(lines[-1])["simSeconds"]
        wall = statistics.median(walls)
        ratio = sim / wall
        worst = ratio if worst is None else min(worst, ratio)
        print(f"{stage:>5} {sim:>8.1f} {wall * 1000:>9.1f} {ratio:>12.0f}")
    print(f"slowest stage: {worst:.0f}x real time")
    return 0


if __name__ == "__main__":
    sys.exit(main())
