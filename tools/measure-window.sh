#!/usr/bin/env bash
# Measures the game's peak resident memory and the time a resize takes, window size
# by window size, under a virtual display with the software renderer. Each size is a
# fresh process: it opens at 480 x 800, stands on the main menu, is resized once, and
# its peak memory is read once the resized frame is shown.
# Usage: tools/measure-window.sh [build-folder] [WxH ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(480x800 960x1600 1920x3200 4096x4096 8192x8192 16384x16384)
game="$build/crust-rush"
probe="$(realpath -m "$build/libfirst-frame-probe.so")"
[[ -x "$game" && -f "$probe" ]] || { echo "build first: scripts/build.sh $build" >&2; exit 1; }

source tools/virtual-display.sh

presents() { [[ -f "$work/presents" ]] && wc -l <"$work/presents" || echo 0; }

printf '%-12s %14s %12s\n' "window" "peak memory" "resize"
for size in "${sizes[@]}"; do
    rm -f "$work/presents"
    DISPLAY="$display" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work" \
        CRUST_RUSH_PRESENTS_FILE="$work/presents" LD_PRELOAD="$probe" "$game" \
        >/dev/null 2>&1 &
    pid=$!
    sleep 4  # past the opening sequence: the main menu stands still
    window=$(DISPLAY="$display" xdotool search --name "Crust Rush 2" | head -1)
    before=$(presents)
    start=$(date +%s%N)
    if [[ "$size" == 480x800 ]]; then
        resize="start size"  # not resized: the next frame would be the banner's turn
    else
        DISPLAY="$display" xdotool windowsize "$window" "${size%x*}" "${size#*x}"
        # The resize is done when its frame is shown; nothing is waited for past 60 s.
        t=0
        while (($(presents) <= before && t++ < 6000)); do sleep 0.01; done
        if (($(presents) > before)); then
            shown=$(sed -n "$((before + 1))p" "$work/presents")
            resize=$(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.0f ms", (b - a) / 1e6 }')
        else
            resize="no frame"  # frozen, or a size the window already had
        fi
    fi
    sleep 2  # any settling frame
    peak=$(awk '/VmHWM/ {printf "%.0f MB", $2 / 1024}' "/proc/$pid/status")
    printf '%-12s %14s %12s\n' "$size" "$peak" "$resize"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    sleep 0.5
done
