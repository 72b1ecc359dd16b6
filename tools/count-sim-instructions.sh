#!/usr/bin/env bash
# The instructions a bot's day costs at each level asked for (1 and 90 unless told),
# counted by callgrind: a figure that, unlike days per second, stays the same from run
# to run on a busy machine, so that two builds can be compared by it. Each level's
# figure is the difference between 101 days and 1 day (the start-up), over 100.
# Usage: tools/count-sim-instructions.sh [build folder] [level...]
#        (needs scripts/setup.sh --with-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${1:-build-release}/crust-sim"
levels=(1 90)
if (($# > 1)); then levels=("${@:2}"); fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

count() {  # level days
  valgrind --tool=callgrind --callgrind-out-file="$scratch/$1-$2.out" "$sim" --player bot \
    --days "$2" --level "$1" --seed 5 --quiet --out "$scratch/$1-$2" >/dev/null 2>&1
  sed -n 's/^summary: //p' "$scratch/$1-$2.out"
}

for level in "${levels[@]}"; do
  count "$level" 1 >"$scratch/start" &
  count "$level" 101 >"$scratch/days" &
  wait
  echo "level $level: $((($(cat "$scratch/days") - $(cat "$scratch/start")) / 100)) instructions a day"
done
