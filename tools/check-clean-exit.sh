#!/usr/bin/env bash
# Starts the game under a virtual display, presses EXIT on the main menu and checks
# that the game ends by itself with status 0: for a sanitizer build, that it ends
# with no error and no leak reported.
# Usage: tools/check-clean-exit.sh [build-folder]   (needs scripts/setup.sh --with-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-sanitize}"
game="$build/crust-rush"
[[ -x "$game" ]] || { echo "build first: scripts/build.sh $build" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "needs xdotool: scripts/setup.sh --with-tools" >&2; exit 1; }

source tools/virtual-display.sh

DISPLAY="$display" XDG_DATA_HOME="$work" "$game" >"$work/stdout" 2>"$work/stderr" &
pid=$!
# The window, then the main menu once the opening is over (a sanitizer build is slow).
window=""
for ((t = 0; t < 300; t++)); do
    window=$(DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" --name '^Crust Rush 2$' \
        2>/dev/null | head -1) || true
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || { echo "no window within 30 s" >&2; cat "$work/stderr" >&2; kill "$pid"; exit 1; }
sleep 8
DISPLAY="$display" xdotool mousemove --window "$window" 240 732 click 1  # EXIT

for ((t = 0; t < 600; t++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not end within 60 s of EXIT" >&2
    kill "$pid"
    exit 1
fi
status=0
wait "$pid" || status=$?
if ((status != 0)); then
    echo "the game ended with status $status:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
echo "EXIT pressed: the game ended with status 0"
