#!/usr/bin/env bash
# Starts the game again and again under a virtual display on a loaded machine and
# checks that every start shows its window within 5 s. The load is two busy loops
# per core (LOAD sets their number), started here and ended by their process ids.
# Each game is ended with SIGTERM once its window shows (or the 5 s are over), and
# must end within 10 s. A start that fails keeps its stderr in the summary.
# Usage: tools/check-starts.sh [build-folder] [starts]   (needs scripts/setup.sh --with-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
starts="${2:-200}"
game="$build/crust-rush"
[[ -x "$game" ]] || { echo "build first: scripts/build.sh $build" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "needs xdotool: scripts/setup.sh --with-tools" >&2; exit 1; }

# A virtual display of its own that resets itself whenever its last client leaves, as
# Xvfb and xvfb-run do unless told otherwise: every game starts on a server that has
# just lost a client (the last game, or xdotool's look for the window).
display=:$((RANDOM % 400 + 300))
Xvfb "$display" -screen 0 480x800x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
busy=()
end_load() { ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null; busy=(); }
trap 'end_load; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
for ((i = 0; i < ${LOAD:-$((2 * $(nproc)))}; i++)); do
    bash -c 'while :; do :; done' &
    busy+=($!)
done

# Waits up to $2 tenths of a second for the process to end; its status, or nothing.
wait_end() {
    local pid=$1 t=0
    while kill -0 "$pid" 2>/dev/null && ((t++ < $2)); do sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && return 1
    wait "$pid" 2>/dev/null || true
}

failed=0
slowest=0
for ((n = 1; n <= starts; n++)); do
    started=$(date +%s%N)
    DISPLAY="$display" XDG_DATA_HOME="$work" "$game" >/dev/null 2>"$work/stderr" &
    pid=$!
    shown=""
    # Within 5 s: the window, mapped, of this very process.
    while (($(date +%s%N) - started < 5000000000)); do
        if DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" --name '^Crust Rush 2$' \
            >/dev/null 2>&1; then
            shown=$((($(date +%s%N) - started) / 1000000))
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    alive=yes
    kill -0 "$pid" 2>/dev/null || alive=no
    kill -TERM "$pid" 2>/dev/null || true
    if ! wait_end "$pid" 100; then
        echo "start $n: the game did not end within 10 s of SIGTERM" >&2
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        failed=$((failed + 1))
        continue
    fi
    if [[ -z "$shown" ]]; then
        failed=$((failed + 1))
        echo "start $n: no window within 5 s (process still running: $alive): $(head -c 300 "$work/stderr")" >&2
    elif ((shown > slowest)); then
        slowest=$shown
    fi
done
end_load
echo "$((starts - failed)) of $starts starts showed their window within 5 s (slowest $slowest ms)"
((failed == 0))
