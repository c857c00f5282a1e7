#!/usr/bin/env bash
# The window keeps its one X window when the settings page and its member page first show: under
# the openbox window manager on a virtual screen, prints the window's id and place before and
# after the first click on the settings tab and keeps a picture of each, and the GL drivers the
# game has loaded at each moment (none is what the start screen should show).
# Usage: scripts/native_window_check.sh [build folder] [picture folder]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh test >/dev/null
program=$PWD/${1:-build}/majiang
pictures=${2:-/tmp/native-window}
mkdir -p "$pictures"
display=:$((90 + RANDOM % 9))
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp & pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox & pids+=($!)
sleep 1
(cd "$work" && exec "$program" --lang "${MAJIANG_LANG:-zh}") & pids+=($!)
window=$(xdotool search --sync --onlyvisible --pid "${pids[2]}" | head -n 1)
place() { xwininfo -id "$1" | awk -v tag="$2" '/Window id/ {id=$4} /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print tag ": window " id " at " x "," y}'; }
gl_drivers() {
  local found
  found=$(awk '{ print $6 }' "/proc/$1/maps" | grep -E 'libLLVM|libGLX_mesa|libEGL_mesa|_dri\.so' | sort -u | xargs -r -n1 basename | paste -sd' ' || true)
  echo "$2: GL drivers loaded: ${found:-none}"
}
sleep 2
place "$window" before
gl_drivers "${pids[2]}" before
import -window root "$pictures/before.png"
# The settings tab: 0 .. 80 x 58 .. 85 pixels of the window at 100 %.
xdotool mousemove --window "$window" 40 72 click 1
sleep 5
after=$(xdotool search --onlyvisible --pid "${pids[2]}" | head -n 1)
place "$after" after
gl_drivers "${pids[2]}" after
import -window root "$pictures/after.png"
[[ "$after" == "$window" ]] && echo "same window" || { echo "the window was made anew"; exit 1; }
