#!/usr/bin/env bash
# Measures a day of play as a whole process under a virtual display with the
# software renderer: the CPU that a day left running with no input uses (the
# clock, the customers, the hint pulse) and the peak resident memory.
# Usage: tools/measure-day.sh [build-folder] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-20}"
game="$build/crust-rush"
[[ -x "$game" ]] || { echo "build first: scripts/build.sh $build" >&2; exit 1; }

source tools/virtual-display.sh

DISPLAY="$display" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" \
    "$game" >/dev/null 2>&1 &
pid=$!
sleep 4  # past the opening sequence
window=$(DISPLAY="$display" xdotool search --name "Crust Rush 2" | head -1)
touch_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
touch_at 240 362  # PLAY
touch_at 240 411  # START: a new game shows the tutorial first
touch_at 240 745  # the tutorial's PLAY
touch_at 240 634  # the start-of-day window's START
sleep 6           # the countdown, and the first customers on their way

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
cpu_ms=$(( (after - before) * 1000 / hz ))
echo "a day running untouched: $cpu_ms ms of CPU in $seconds s ($(( cpu_ms / (seconds * 10) ))% of a core)"
echo "peak resident memory: $(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")"
kill "$pid"; wait "$pid" 2>/dev/null || true
