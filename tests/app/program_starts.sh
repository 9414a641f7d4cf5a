#!/usr/bin/env bash
# Starts the built program on a real X server, waits for its main window,
# ends it through the close mark of its title strip and checks that nothing
# is left running. Usage: program_starts.sh <path to zelm>  (inside xvfb-run)
set -u
program=$1
# A real window on the X server, whatever the test run asked of Qt.
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill -9 $pid 2>/dev/null' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zelm$' | head -n 1)
if [ -z "$window" ]; then
  echo "FAIL: the main window did not appear"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X,$Y"
if [ "$WIDTH" != 933 ] || [ "$HEIGHT" != 703 ]; then
  echo "FAIL: expected a 933 x 703 window"
  exit 1
fi

# The close mark sits at the right end of the title strip.
xdotool mousemove --window "$window" 910 15 click 1
for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  echo "FAIL: the program did not end from its close mark"
  exit 1
fi
wait $pid
status=$?
trap - EXIT
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program ended with status $status"
  exit 1
fi
if pgrep -f -x "$program" >/dev/null; then
  echo "FAIL: a process was left behind"
  exit 1
fi
echo "PASS: started, showed its window and ended cleanly"
