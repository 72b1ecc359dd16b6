#!/usr/bin/env bash
# The soak: the monkey plays days at every level with every rule checked after every
# event, in several processes at once, each from its own seed. A failure prints its
# seed and leaves its replay file (crust-rush --replay FILE shows it) in the output
# folder; the soak then fails.
# Usage: scripts/soak.sh [build folder] [days in all] [processes] [first seed]
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
days="${2:-3000}"
processes="${3:-4}"
seed="${4:-$(date +%s)}"
out="$folder/soak"
rm -rf "$out"
mkdir -p "$out"

echo "soak: $days days in $processes processes, seeds $seed to $((seed + processes - 1))"
pids=()
for ((i = 0; i < processes; i++)); do
  "$folder/crust-sim" --player monkey --days "$((days / processes))" --seed "$((seed + i))" \
    --quiet --out "$out/$((seed + i))" >"$out/$((seed + i)).log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < processes; i++)); do
  if ! wait "${pids[$i]}"; then failed=1; fi
  cat "$out/$((seed + i)).log"
done
exit "$failed"
