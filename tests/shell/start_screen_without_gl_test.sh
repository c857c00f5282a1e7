#!/usr/bin/env bash
# The real window, on a real X display, loads no GL driver for its start screen: the member page's
# browser, which alone could want one, is not loaded yet, and the window draws without GL.
# Argument: the game. Run under xvfb-run.
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
(cd "$work" && MAJIANG_REPORT_STARTUP=1 exec "$game" --seed 3) 2>"$work/stderr" &
pid=$!
# Every start-up step has run once the first frame is drawn.
for _ in $(seq 300); do
  grep -q 'first frame painted' "$work/stderr" && break
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the game ended before drawing: $(cat "$work/stderr")"; exit 1; }
  sleep 0.1
done
grep -q 'first frame painted' "$work/stderr" || { echo "FAIL: no first frame within 30 s"; exit 1; }
drivers=$(awk '{ print $6 }' "/proc/$pid/maps" | grep -E 'libLLVM|libGLX_mesa|libEGL_mesa|_dri\.so' | sort -u || true)
[[ -z $drivers ]] || { echo "FAIL: the start screen loaded GL drivers:"; echo "$drivers"; exit 1; }
echo "the start screen maps no GL driver"
