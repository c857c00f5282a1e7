#!/usr/bin/env bash
# Measures what the real window costs while nobody plays, under Xvfb: SECONDS (default 30) on the
# start screen, then as long again while the table waits for the player after shuffle and deal.
# Prints each figure in per cent of one core. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
work=$(mktemp -d)
(cd "$work" && exec "$OLDPWD/build/majiang" --seed 7) &
game=$!
sleep 4

# CPU time of every thread of the game, in nanoseconds.
cpu_ns() { cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
measure() {
  local before after
  before=$(cpu_ns)
  sleep "$seconds"
  after=$(cpu_ns)
  awk -v d="$((after - before))" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / (s * 1e9) }'
}

echo "start screen: $(measure) % of a core over ${seconds} s"
window=$(xdotool search --name '麻将桌' | head -1)
# Shuffle, then deal: both buttons sit at the same place at the bottom right.
xdotool mousemove --window "$window" 730 580 click 1
sleep 1
xdotool mousemove --window "$window" 730 580 click 1
xdotool mousemove --window "$window" 400 100
# The computer seats play on until the table waits for the player's discard or answer.
sleep 15
echo "table waiting for the player: $(measure) % of a core over ${seconds} s"
rm -rf "$work"
