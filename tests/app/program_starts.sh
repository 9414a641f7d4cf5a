#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on a real X server, waits for its main window,
# checks its size, ends it through the close mark of its title strip and
# checks that nothing is left running: at its natural size, with a zoom from
# the command line, with "fit to screen" and with a remembered zoom.
# Usage: program_starts.sh <path to zelm>  (inside xvfb-run, screen 1280x1024)
set -u
program=$1
# Settings of its own, so that the user's remembered zoom does not count.
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config
trap 'rm -rf "$config"' EXIT

# run <expected width> <expected height> [arguments...]
run() {
  local want_width=$1 want_height=$2
  shift 2
  # A real window on the X server, whatever the test run asked of Qt.
  QT_QPA_PLATFORM=xcb "$program" "$@" &
  local pid=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zelm$' | head -n 1)
  if [ -z "$window" ]; then
    kill -9 $pid 2>/dev/null
    echo "FAIL: the main window did not appear ($*)"
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "window $WIDTH x $HEIGHT at $X,$Y ($*)"
  # Qt rounds scaled sizes to whole pixels.
  if [ $((WIDTH - want_width)) -lt -1 ] || [ $((WIDTH - want_width)) -gt 1 ] \
     || [ $((HEIGHT - want_height)) -lt -1 ] || [ $((HEIGHT - want_height)) -gt 1 ]; then
    kill -9 $pid 2>/dev/null
    echo "FAIL: expected a $want_width x $want_height window ($*)"
    exit 1
  fi

  # The close mark sits at the right end of the title strip.
  xdotool mousemove --window "$window" $((910 * WIDTH / 933)) $((15 * HEIGHT / 703)) click 1
  for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    kill -9 $pid 2>/dev/null
    echo "FAIL: the program did not end from its close mark ($*)"
    exit 1
  fi
  wait $pid
  local status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status ($*)"
    exit 1
  fi
  if pgrep -f -x "$program" >/dev/null; then
    echo "FAIL: a process was left behind ($*)"
    exit 1
  fi
}

run 933 703
run 1166 879 --zoom 125
# 1024 / 703 and 1280 / 933 allow 137 %: the width is what limits.
run 1278 963 --fit
mkdir -p "$config/zelm"
printf '[display]\nzoom=110\n' > "$config/zelm/zelm.conf"
run 1026 773
# The command line wins over what is remembered.
run 933 703 --zoom 100
echo "PASS: started at each zoom, showed its window and ended cleanly"
