#!/usr/bin/env bash
# Instructions per self-played hand, counted by callgrind where perf cannot count them: runs
# BM_SelfPlayHands under valgrind, counting the play alone, and divides by the hands it played.
# Usage: scripts/selfplay_instructions.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh test >&2
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --toggle-collect='PlaySelfPlay*' \
  "$build/bench/majiang_bench" --benchmark_filter='^BM_SelfPlayHands' \
  --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null 2>"$work/valgrind.log"
python3 - "$work" <<'PY'
import json, re, sys
work = sys.argv[1]
run = json.load(open(f"{work}/bench.json"))["benchmarks"][0]
hands = run["iterations"] * int(run["name"].split("/")[1])
totals = next(int(line.split()[1]) for line in open(f"{work}/callgrind.out") if line.startswith("totals:"))
print(f"{run['name']}: {hands} hands, {totals} instructions, {totals / hands:.0f} instructions per hand {run.get('label', '')}".rstrip())
PY
