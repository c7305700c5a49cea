#!/usr/bin/env python3
"""How long quitting takes: from the close request (SIGTERM, which takes the
same quit path as closing the window: everything is saved) to the process's
end, windowed (SDL_VIDEODRIVER=offscreen, SDL_AUDIODRIVER=dummy unless set)
and headless, each on a data folder with a save.

  taskset -c 3 bench/process/quit_time.py build/rel/app/riftguard [--runs 10]
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def quit_ms(command, env, settle_s):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    time.sleep(settle_s)
    if process.poll() is not None:
        raise RuntimeError(f"{' '.join(command)} ended by itself ({process.returncode}): {process.stderr.read().decode()}")
    asked = time.perf_counter()
    process.send_signal(signal.SIGTERM)
    code = process.wait()
    took = (time.perf_counter() - asked) * 1000
    if code != 0:
        raise RuntimeError(f"{' '.join(command)} quit with code {code}: {process.stderr.read().decode()}")
    return took


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("riftguard")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--settle", type=float, default=2.0, help="seconds the game runs before the request")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory(prefix="rg-quit-bench-") as folder:
        modes = {
            "windowed": [args.riftguard, "--data-dir", folder, "--assets", args.assets, "--scene", "Start"],
            "headless": [args.riftguard, "--headless", "--data-dir", folder, "--assets", args.assets, "--scene", "Start"],
        }
        # A first run writes the save the measured ones replace.
        subprocess.run(modes["headless"] + ["--frames", "5"], env=env, check=True, capture_output=True)
        for name, command in modes.items():
            times = [quit_ms(command, env, args.settle) for _ in range(args.runs)]
            print(f"{name:>9}: close request to exit {statistics.median(times):6.1f} ms median "
                  f"(min {min(times):.1f}, max {max(times):.1f}, {args.runs} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
