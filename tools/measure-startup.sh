#!/usr/bin/env bash
# Measures the game as a whole process under a virtual display with the software
# renderer: the time from the process start to its first presented frame, the CPU
# a still main menu uses, and the peak resident memory, at the menu and after a visit
# to a few screens.
# Usage: tools/measure-startup.sh [build-folder] [runs]
# With STORE_FILE set, every launch starts on a copy of that file as its saved game.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-10}"
game="$build/crust-rush"
probe="$(realpath -m "$build/libfirst-frame-probe.so")"
[[ -x "$game" && -f "$probe" ]] || { echo "build first: scripts/build.sh $build" >&2; exit 1; }

source tools/virtual-display.sh

run_game() {
    if [[ -n "${STORE_FILE:-}" ]]; then
        mkdir -p "$work/CrustRush/CrustRush2"
        cp "$STORE_FILE" "$work/CrustRush/CrustRush2/CrustRush2.json"
    fi
    DISPLAY="$display" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" \
        CRUST_RUSH_PROBE_FILE="$work/frame" LD_PRELOAD="$probe" "$game" >/dev/null 2>&1 &
}

echo "first frame (ms after the process started):"
frames=()
for ((i = 0; i < runs; i++)); do
    rm -f "$work/frame"
    start=$(date +%s%N)
    run_game
    pid=$!
    while [[ ! -s "$work/frame" ]]; do sleep 0.01; done
    frames+=($(( ($(cat "$work/frame") - start) / 100000 )))  # tenths of a ms
    kill "$pid"; wait "$pid" 2>/dev/null || true
    sleep 0.5  # the next start on a quiet machine, not beside this one's ending
done
printf '%s\n' "${frames[@]}" | sort -n | awk '
    { t[NR] = $1 / 10; printf "  %.1f", t[NR] }
    END { printf "\n  median %.1f, fastest %.1f, slowest %.1f\n", t[int((NR + 1) / 2)], t[1], t[NR] }'

run_game
pid=$!
sleep 4   # past the opening sequence: the main menu stands still
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "still main menu: $(( (after - before) * 1000 / hz )) ms of CPU in 10 s"
peak() { awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status"; }
echo "peak resident memory at the main menu: $(peak)"

# A few screens and back, touched where their buttons stand on the 480 x 800 window.
window=$(DISPLAY="$display" xdotool search --name "Crust Rush 2" | head -1)
touch_at() { DISPLAY="$display" xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
touch_at 240 433; touch_at 435 117   # options, closed
touch_at 240 508; touch_at 435 117   # help, closed
touch_at 240 582; touch_at 435 117   # high scores, closed
echo "peak resident memory after options, help and high scores: $(peak)"
kill "$pid"; wait "$pid" 2>/dev/null || true
