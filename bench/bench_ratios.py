#!/usr/bin/env python3
"""Figures of scripts/bench.sh as ratios against their yardsticks.

  bench_ratios.py processes --runs N [--warmup W] [--cpu C] [--env NAME=VALUE]
                  LABEL COMMAND YARDSTICK_LABEL YARDSTICK_COMMAND
      Runs the two whole processes in turns (ours, then the yardstick, N
      times after W warm-up pairs), each pinned to processor C when given,
      and prints the median wall time and peak resident memory of each and
      the medians of the pairwise ratios. A COMMAND is split as a shell
      splits words; --env applies to the yardstick only. A program named by
      its path (a word with a "/") is read from the disk at the first run,
      as an installed program is (see from_disk).

  bench_ratios.py goal --runs N [--cpu C] LABEL COMMAND SECONDS
      Runs the whole process N times, each pinned to processor C when given,
      and prints its median wall time against a goal of SECONDS.

  bench_ratios.py benchmarks JSON
      Reads Google Benchmark's JSON output and prints the in-process figures
      of the README's table, each against its yardstick.

Only the standard library is used: wall times are a monotonic clock around
each process, peak memory is the kernel's own count for the finished child.
"""

import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(command, cpu, env):
    """Wall seconds and peak resident MiB of one run of command."""
    def pin():
        if cpu is not None:
            os.sched_setaffinity(0, {cpu})

    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, preexec_fn=pin, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"bench_ratios: {shlex.join(command)} exited with {process.returncode}")
    return wall, usage.ru_maxrss / 1024.0


def from_disk(command):
    """Drops a program named by its path from the page cache, so that it is
    read from the disk as an installed program is. A file just written (a
    program just linked) stays cached in the large pieces it was written in,
    and a process maps whole cached pieces around what it reads: its peak
    memory would count parts of the file it never reads."""
    path = command[0]
    if "/" not in path or not os.path.isfile(path):
        return
    fd = os.open(path, os.O_RDONLY)
    try:
        os.fsync(fd)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    finally:
        os.close(fd)


def processes(args):
    ours = shlex.split(args.command)
    yardstick = shlex.split(args.yardstick_command)
    for command in (ours, yardstick):
        from_disk(command)
    yardstick_env = dict(os.environ)
    for assignment in args.env:
        name, _, value = assignment.partition("=")
        yardstick_env[name] = value
    runs = {"ours": [], "yardstick": []}
    for i in range(args.warmup + args.runs):
        pair = (run_once(ours, args.cpu, None), run_once(yardstick, args.cpu, yardstick_env))
        if i >= args.warmup:
            runs["ours"].append(pair[0])
            runs["yardstick"].append(pair[1])
    wall_ratio = statistics.median(a[0] / b[0] for a, b in zip(runs["ours"], runs["yardstick"]))
    peak_ratio = statistics.median(a[1] / b[1] for a, b in zip(runs["ours"], runs["yardstick"]))
    ours_wall = statistics.median(r[0] for r in runs["ours"])
    ours_peak = statistics.median(r[1] for r in runs["ours"])
    yard_wall = statistics.median(r[0] for r in runs["yardstick"])
    yard_peak = statistics.median(r[1] for r in runs["yardstick"])
    print(f"{args.label}: {ours_wall * 1000:.0f} ms, peak {ours_peak:.1f} MiB")
    print(f"  against {args.yardstick_label}: {yard_wall * 1000:.0f} ms, peak {yard_peak:.1f} MiB")
    print(f"  ratio (median of {args.runs} pairs in turns): time {wall_ratio:.2f}, peak memory {peak_ratio:.2f}")


def goal(args):
    command = shlex.split(args.command)
    wall = statistics.median(run_once(command, args.cpu, None)[0] for _ in range(args.runs))
    print(f"{args.label}: {wall:.2f} s (median of {args.runs} runs)")
    print(f"  against the goal, {args.seconds:g} s: ratio {wall / args.seconds:.2f}")


# The in-process rows: the figure, its yardstick (a benchmark, a fixed
# number of milliseconds, or None for a figure that is another's yardstick)
# and what the row says.
BENCHMARK_ROWS = [
    ("BM_RepaintOfAPageOf400Labels", 7.5,
     "Repainting a page of 400 labels, against the same page before its texts kept their layouts"),
    ("BM_GridFullPageRepaint", 2.0, "Repainting the settings grid of a page, against the goal"),
    ("BM_GridOneCellRepaint", 0.2, "Repainting one cell of that grid, against the goal"),
    ("BM_SettingPageRepaint", None, "Repainting the wizard on the DEVICE SETTING page of a 0x6042 (its grid of eleven rows)"),
    ("BM_GridSwitchPressWithRefresh", "BM_SettingPageRepaint",
     "A press on a switch of that grid with its refresh, against that repaint (goal 2)"),
    ("BM_GridPickWithRefresh", "BM_SettingPageRepaint",
     "A pick in a combo cell of that grid with its refresh, against that repaint (goal 2)"),
]


def milliseconds(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry["cpu_time"] * scale


def benchmarks(args):
    with open(args.json, encoding="utf-8") as f:
        entries = json.load(f)["benchmarks"]
    # The median of the repetitions where there are several, else the run.
    times = {}
    for entry in entries:
        name = entry.get("run_name", entry["name"])
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median":
                times[name] = milliseconds(entry)
        else:
            times.setdefault(name, milliseconds(entry))
    for name, yardstick, text in BENCHMARK_ROWS:
        if name not in times:
            continue
        if yardstick is None:
            print(f"{text}: {times[name]:.3f} ms")
            continue
        base = yardstick if isinstance(yardstick, float) else times.get(yardstick)
        if base is None:
            continue
        print(f"{text}: {times[name]:.3f} ms against {base:.3f} ms, ratio {times[name] / base:.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="what", required=True)
    p = sub.add_parser("processes")
    p.add_argument("--runs", type=int, default=30)
    p.add_argument("--warmup", type=int, default=3)
    p.add_argument("--cpu", type=int)
    p.add_argument("--env", action="append", default=[])
    p.add_argument("label")
    p.add_argument("command")
    p.add_argument("yardstick_label")
    p.add_argument("yardstick_command")
    g = sub.add_parser("goal")
    g.add_argument("--runs", type=int, default=5)
    g.add_argument("--cpu", type=int)
    g.add_argument("label")
    g.add_argument("command")
    g.add_argument("seconds", type=float)
    b = sub.add_parser("benchmarks")
    b.add_argument("json")
    args = parser.parse_args()
    {"processes": processes, "goal": goal, "benchmarks": benchmarks}[args.what](args)


if __name__ == "__main__":
    main()
