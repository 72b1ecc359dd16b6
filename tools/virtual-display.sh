# Sourced by the measurement scripts: starts a virtual X display for one game process
# at a time and a scratch folder for its saved game, both removed when the script
# exits. Sets $display and $work.
# -noreset: an X server left without clients resets itself, and a game started
# meanwhile would wait for that; a desktop's server always has other clients.
display=:$((RANDOM % 400 + 300))
Xvfb "$display" -noreset -screen 0 480x800x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
