#!/usr/bin/env python3
"""Reads what `brindlefen-bench --benchmark_format=json --benchmark_repetitions=5` writes, and prints each benchmark's
least time in floors, against the least time of the floor in the same run, beside its aim in docs/speed.md.

    build/brindlefen-bench --benchmark_format=json --benchmark_repetitions=5 >bench.json
    tools/bench/floors.py bench.json
"""

import json
import pathlib
import re
import sys

TABLE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "speed.md"
# A row of the table: the benchmark, what it times, its aim and its last figure.
ROW = re.compile(r"^\| `([^`]+)` \|[^|]*\|([^|]*)\|[^|]*\|$")


def aims():
    found = {}
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if match := ROW.match(line):
            found[match[1]] = match[2].strip()
    return found


def least_times(benchmarks):
    """The least real time of each benchmark's repetitions, in seconds, in the order in which they ran."""
    least = {}
    for run in benchmarks:
        if run.get("run_type") != "iteration":
            continue
        name = re.sub(r"(/iterations:\d+)?(/manual_time)?$", "", run["run_name"])
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[run["time_unit"]]
        seconds = run["real_time"] * scale
        least[name] = min(least.get(name, seconds), seconds)
    return least


def main():
    with open(sys.argv[1] if len(sys.argv) > 1 else "/dev/stdin", encoding="utf-8") as source:
        least = least_times(json.load(source)["benchmarks"])
    if "Floor" not in least:
        sys.exit("the run has no Floor")
    floor = least.pop("Floor")
    aim_of = aims()
    print(f"Floor: {floor * 1e3:.3f} ms")
    print(f"{'benchmark':<28} {'floors':>8}  aim: at most")
    over = 0
    for name, seconds in least.items():
        floors = seconds / floor
        aim = aim_of.get(name, "(not in the table)")
        # An aim that is another benchmark's is that one's number.
        if (same := re.fullmatch(r"that of `([^`]+)`", aim)) and same[1] in aim_of:
            aim = aim_of[same[1]]
        mark = ""
        # A plain aim is a number of floors, alone or before what a counter is held to ("1090; `memory` at most 5").
        if (plain := re.fullmatch(r"([\d.]+)(;.*)?", aim)) and floors > float(plain[1]):
            mark, over = "  over", over + 1
        print(f"{name:<28} {floors:>8.2f}  {aim}{mark}")
    for name in sorted(aim_of.keys() - least.keys()):
        print(f"{name:<28} {'-':>8}  {aim_of[name]}  (did not run)")
    print(f"{over} over a plain aim")


if __name__ == "__main__":
    main()
