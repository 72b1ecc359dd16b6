#!/usr/bin/env bash
# Records a day played in the window (under a virtual display, with the software
# renderer and scripted touches), then plays the record back headless and checks
# that it ends in the same store, byte for byte, as the window left.
# Usage: tools/check-window-replay.sh [build-folder]   (needs scripts/setup.sh --with-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[[ -x "$build/crust-rush" && -x "$build/crust-sim" ]] || {
  echo "build first: scripts/build.sh $build" >&2
  exit 1
}

source tools/virtual-display.sh

record="$work/day.replay"
DISPLAY="$display" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" \
  "$build/crust-rush" --record "$record" >/dev/null 2>&1 &
pid=$!
sleep 4  # past the opening sequence
window=$(DISPLAY="$display" xdotool search --name "Crust Rush 2" | head -1)
touch_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$3"; }
touch_at 240 362 1  # PLAY
touch_at 240 411 1  # START: a new game shows the tutorial first
touch_at 240 745 1  # the tutorial's PLAY
touch_at 240 634 5  # the start-of-day window's START, and the countdown
# Neighbouring cells all over the board, the stands now and then.
for i in $(seq 1 60); do
  x=$((90 + (i * 37) % 300))
  y=$((260 + (i * 53) % 320))
  touch_at "$x" "$y" 0.15
  touch_at $((x + 60)) "$y" 0.3
  if ((i % 10 == 0)); then touch_at 60 770 0.2; touch_at 420 770 0.2; fi
done
sleep 20  # the day ends and its results count out and save
kill "$pid"
wait "$pid" 2>/dev/null || true

"$build/crust-sim" --replay "$record" --out "$work/replayed"
saves="$work/CrustRush/CrustRush2"
for file in CrustRush2.json CrustRush2.json.bak; do
  [[ -f "$saves/$file" ]] || { echo "the window saved no $file" >&2; exit 1; }
  cmp "$saves/$file" "$work/replayed/store/$file"
done
echo "the replay of $(grep -c '^event' "$record") events ends in the window's store"
