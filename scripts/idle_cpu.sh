#!/usr/bin/env bash
# Measures what the real window costs while nobody plays, under Xvfb: SECONDS (default 30) on the
# start screen, then as long again while the table waits for the player after shuffle and deal.
# With "member", then as long again with the settings tab and its member page open, counting the
# web engine's processes too, and their resident memory. Prints each figure in per cent of one core.
# Usage: scripts/idle_cpu.sh [SECONDS] [PROGRAM] [member]   (default: 30 s, build/majiang)
set -euo pipefail
cd "$(dirname "$0")/.."
# Xvfb, xdotool and the X tools come with the tests' set.
./scripts/setup.sh test >/dev/null
seconds=${1:-30}
program=$(realpath "${2:-build/majiang}")
member=${3:-}
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
game=
work=$(mktemp -d)
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
(cd "$work" && exec "$program" --seed 7) 2>/dev/null &
game=$!
sleep 4

# The game and every process it started (the web engine's), each once.
family() {
  local pids=$game p
  for p in $(pgrep -P "$game" || true); do pids+=" $p $(pgrep -P "$p" | tr '\n' ' ')"; done
  echo "$pids"
}
# CPU time of every thread of the given processes, in nanoseconds.
cpu_ns() {
  local p
  for p in "$@"; do cat /proc/"$p"/task/*/schedstat 2>/dev/null || true; done | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}
measure() {
  local before after
  before=$(cpu_ns "$@")
  sleep "$seconds"
  after=$(cpu_ns "$@")
  awk -v d="$((after - before))" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / (s * 1e9) }'
}
# Resident MB of each process summed, and their proportional share (shared pages counted once).
memory() {
  local p
  for p in "$@"; do cat /proc/"$p"/smaps_rollup 2>/dev/null || true; done |
    awk '/^Rss:/ { rss += $2 } /^Pss:/ { pss += $2 } END { printf "%.0f MB resident, %.0f MB proportional", rss / 1024, pss / 1024 }'
}

echo "start screen: $(measure "$game") % of a core over ${seconds} s"
window=$(xdotool search --name '麻将桌' | head -1)
# Shuffle, then deal: both buttons sit at the same place at the bottom right.
xdotool mousemove --window "$window" 730 580 click 1
sleep 1
xdotool mousemove --window "$window" 730 580 click 1
xdotool mousemove --window "$window" 400 100
# The computer seats play on until the table waits for the player's discard or answer.
sleep 15
echo "table waiting for the player: $(measure "$game") % of a core over ${seconds} s"
[[ $member == member ]] || exit 0
# The settings tab: 0 .. 80 x 58 .. 85 pixels of the window at 100 %; its page loads meanwhile.
xdotool mousemove --window "$window" 40 72 click 1
xdotool mousemove --window "$window" 400 100
sleep 8
read -ra processes <<<"$(family)"
echo "member page open: $(measure "${processes[@]}") % of a core over ${seconds} s in ${#processes[@]} processes;" \
  "the game alone $(memory "$game"), with the web engine $(memory "${processes[@]}")"
