#!/usr/bin/env python3
"""Peak memory of a long windowed battle: the automatic player fights in the
window (SDL_VIDEODRIVER=offscreen, SDL_AUDIODRIVER=dummy unless set) for
FRAMES frames; prints the resident set every few seconds (flat, or growing?)
and the peak (VmHWM, what `/usr/bin/time -v` reports as maximum resident set).

  taskset -c 3 bench/process/peak_memory.py build/rel/app/riftguard [--frames 10000]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time


def status(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                key, _, rest = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(rest.split()[0]) / 1024
    except OSError:
        pass
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("riftguard")
    parser.add_argument("--frames", type=int, default=10000)
    parser.add_argument("--stage", type=int, default=14)
    parser.add_argument("--every", type=float, default=10.0, help="seconds between samples")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory(prefix="rg-memory-bench-") as folder:
        command = [args.riftguard, "--data-dir", folder, "--assets", args.assets, "--stage", str(args.stage),
                   "--hero-level", "20", "--auto", "--frames", str(args.frames), "--seed", "1"]
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started = time.perf_counter()
        peak = 0.0
        samples = []
        while process.poll() is None:
            values = status(process.pid)
            if values:
                peak = max(peak, values.get("VmHWM", 0.0))
                samples.append((time.perf_counter() - started, values.get("VmRSS", 0.0)))
                print(f"  {samples[-1][0]:7.1f} s  resident {samples[-1][1]:6.1f} MB  peak {peak:6.1f} MB", flush=True)
            time.sleep(args.every)
        if process.returncode != 0:
            print(f"the battle ended with code {process.returncode}", file=sys.stderr)
            return 1
    first = samples[1][1] if len(samples) > 1 else 0.0
    last = samples[-1][1] if samples else 0.0
    print(f"peak {peak:.1f} MB over {args.frames} frames; resident {first:.1f} MB early, {last:.1f} MB at the end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
