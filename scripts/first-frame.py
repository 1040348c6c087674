#!/usr/bin/env python3
# Times each program's first frame from outside: starts it (with --verbose) in a window, reads
# the time its "first frame presented" line arrives, and prints the median over the runs and the
# first run apart (with a fresh --data-dir that is a first start: nothing kept from an earlier one).
# Usage: scripts/first-frame.py [--runs N] [--display :N] -- NAME=COMMAND ...  (taken in turn)
import os, shlex, statistics, subprocess, sys, time

def main():
    args = sys.argv[1:]
    runs, display = 7, os.environ.get("DISPLAY", ":0")
    while args and args[0] != "--":
        flag = args.pop(0)
        if flag == "--runs": runs = int(args.pop(0))
        elif flag == "--display": display = args.pop(0)
    programs = [spec.split("=", 1) for spec in args[1:]]
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1")
    outside = {name: [] for name, _ in programs}
    own = {name: [] for name, _ in programs}
    for _ in range(runs):
        for name, command in programs:
            start = time.monotonic()
            p = subprocess.Popen(shlex.split(command) + ["--verbose"], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
            for line in p.stderr:
                if line.startswith("first frame presented after "):
                    outside[name].append((time.monotonic() - start) * 1000)
                    own[name].append(int(line.split()[4]))
                    break
            p.kill()
            p.wait()
    print(f"{'program':<14} {'first frame ms (median)':>24} {'fastest':>8} {'its own figure':>15} {'first run':>10}")
    for name, _ in programs:
        if not outside[name]:
            print(f"{name:<14} {'no first frame':>24}")
            continue
        print(f"{name:<14} {statistics.median(outside[name]):>24.0f} {min(outside[name]):>8.0f} "
              f"{statistics.median(own[name]):>15.0f} {outside[name][0]:>10.0f}")

main()
