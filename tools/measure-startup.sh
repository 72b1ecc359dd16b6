#!/usr/bin/env bash
# Measures the game as a whole process under a virtual display with the software
# renderer, beside the floor (build/sdl-floor: a bare SDL2 program that opens the same
# window and draws one frame) in the same run: the time from the process start to its
# first presented frame, launches of the two taking turns; then the CPU a still main
# menu uses and the peak resident memory of both, at the menu and, for the game, after
# a visit to a few screens.
# Usage: tools/measure-startup.sh [build-folder] [runs]
# With STORE_FILE set, every launch starts on a copy of that file as its saved game;
# with RENDERER set (opengl, say), that renderer is used instead of the software one.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-10}"
game="$build/crust-rush"
floor="$build/sdl-floor"
probe="$(realpath -m "$build/libfirst-frame-probe.so")"
[[ -x "$game" && -x "$floor" && -f "$probe" ]] || {
    echo "build first: scripts/build.sh $build" >&2
    exit 1
}

source tools/virtual-display.sh

launch() {  # program
    if [[ -n "${STORE_FILE:-}" ]]; then
        mkdir -p "$work/CrustRush/CrustRush2"
        cp "$STORE_FILE" "$work/CrustRush/CrustRush2/CrustRush2.json"
    fi
    DISPLAY="$display" SDL_RENDER_DRIVER="${RENDERER:-software}" SDL_AUDIODRIVER=dummy \
        XDG_DATA_HOME="$work" CRUST_RUSH_PROBE_FILE="$work/frame" LD_PRELOAD="$probe" \
        "$1" >/dev/null 2>&1 &
}

# The first frame of one launch, in tenths of a millisecond after the process started.
first_frame() {  # program
    rm -f "$work/frame"
    local start pid
    start=$(date +%s%N)
    launch "$1"
    pid=$!
    while [[ ! -s "$work/frame" ]]; do sleep 0.005; done
    echo $((($(cat "$work/frame") - start) / 100000))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sleep 0.5 # the next start on a quiet machine, not beside this one's ending
}

# The median of tenths of a millisecond, in milliseconds.
median() { sort -n | awk '{ t[NR] = $1 / 10 } END { printf "%.1f", t[int((NR + 1) / 2)] }'; }
spread() { sort -n | awk '{ printf " %.1f", $1 / 10 }'; }

floor_frames=()
game_frames=()
for ((i = 0; i < runs; i++)); do
    floor_frames+=("$(first_frame "$floor")")
    game_frames+=("$(first_frame "$game")")
done
floor_median=$(printf '%s\n' "${floor_frames[@]}" | median)
game_median=$(printf '%s\n' "${game_frames[@]}" | median)
echo "first frame (ms after the process started), ${RENDERER:-software} renderer, medians of $runs:"
echo "  floor $floor_median (each:$(printf '%s\n' "${floor_frames[@]}" | spread))"
echo "  game  $game_median (each:$(printf '%s\n' "${game_frames[@]}" | spread))"
awk -v f="$floor_median" -v g="$game_median" \
    'BEGIN { printf "  the game takes %+.0f%% of the floor'"'"'s time\n", (g - f) * 100 / f }'

peak() { awk '/VmHWM/ {print $2, $3}' "/proc/$1/status"; }
launch "$floor"
pid=$!
sleep 2
echo "peak resident memory of the floor: $(peak "$pid")"
kill "$pid"
wait "$pid" 2>/dev/null || true

launch "$game"
pid=$!
sleep 4 # past the opening sequence: the main menu stands still
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "still main menu: $(((after - before) * 1000 / hz)) ms of CPU in 10 s"
echo "peak resident memory at the main menu: $(peak "$pid")"

# A few screens and back, touched where their buttons stand on the 480 x 800 window.
window=$(DISPLAY="$display" xdotool search --name "Crust Rush 2" | head -1)
touch_at() {
    DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 1
}
touch_at 240 433; touch_at 435 117 # options, closed
touch_at 240 508; touch_at 435 117 # help, closed
touch_at 240 582; touch_at 435 117 # high scores, closed
echo "peak resident memory after options, help and high scores: $(peak "$pid")"
kill "$pid"
wait "$pid" 2>/dev/null || true
