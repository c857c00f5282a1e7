#!/usr/bin/env bash
# Start-up figures under Xvfb, watched from outside the game: seconds from process start until the
# window is shown and until its first frame is drawn, and the resident memory (MB) at the start
# screen. Prints each start, then the medians. With several programs, their starts alternate, so
# a drifting machine weighs on all of them alike.
# Usage: scripts/startup_figures.sh [RUNS] [PROGRAM...]   (default: 5 runs of build/majiang)
set -euo pipefail
cd "$(dirname "$0")/.."
# Xvfb, xdotool and the X tools come with the tests' set.
./scripts/setup.sh test >/dev/null
runs=${1:-5}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$PWD/build/majiang")
work=$(mktemp -d)
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
cc -O2 -o "$work/startup_watch" scripts/startup_watch.c -lX11
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
for ((run = 1; run <= runs; ++run)); do
  for ((p = 0; p < ${#programs[@]}; ++p)); do
    # Each start in a fresh folder: no score file or settings carried from one start to the next.
    mkdir -p "$work/run$run-$p"
    figures=$(cd "$work/run$run-$p" && "$work/startup_watch" "${programs[$p]}")
    echo "$figures" >>"$work/figures$p"
    echo "${programs[$p]} start $run: shown ${figures%% *} s, drawn $(echo "$figures" | cut -d' ' -f2) s, $(echo "$figures" | cut -d' ' -f3) MB"
  done
done
for ((p = 0; p < ${#programs[@]}; ++p)); do
  median() { cut -d' ' -f"$1" "$work/figures$p" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  echo "${programs[$p]}: median of $runs: window shown $(median 1) s, first frame drawn $(median 2) s, $(median 3) MB resident at the start screen"
done
