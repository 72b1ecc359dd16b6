#!/usr/bin/env bash
# The simulator's speed on one core: the bot's and the monkey's days per second at
# the start of each band of day lengths (45 s at level 1 up to 90 s from level 75; the
# time boost adds 15 s to the days it is slotted for), and the time of one whole
# career, level 1 to the end. The monkey's sessions start at the level or above it.
# Each run is pinned to one core: SIM_CORE if given, otherwise the first core that an
# outer pinning (taskset -c 3-5 tools/measure-sim.sh) allows, and core 0 when none.
# Usage: [SIM_CORE=n] tools/measure-sim.sh [build folder] [days per figure]
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
days="${2:-2000}"
sim="$folder/crust-sim"
# The cores this script may run on, as taskset lists them ("0-14", "3,5-7").
allowed="$(taskset -pc $$ | sed 's/.*: //')"
allows() {  # core
  local part
  IFS=, read -ra parts <<<"$allowed"
  for part in "${parts[@]}"; do
    if (($1 >= ${part%-*} && $1 <= ${part#*-})); then return 0; fi
  done
  return 1
}
if [[ -n "${SIM_CORE:-}" ]]; then
  core="$SIM_CORE"
  allows "$core" || {
    echo "SIM_CORE=$core is not among the cores this script may use ($allowed)" >&2
    exit 2
  }
else
  core="${allowed%%[-,]*}"  # core 0 unless pinned from outside
fi
echo "on core $core"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The figure crust-sim prints as "(N days/s)".
rate() { sed -n 's/.*(\([0-9.]*\) days\/s).*/\1/p' | head -n 1; }

printf '%-6s %-10s %-12s %-12s\n' level "day (s)" "bot days/s" "monkey days/s"
for entry in 1:45 10:50 25:60 50:75 75:90; do
  level="${entry%%:*}"
  length="${entry##*:}"
  bot=$(taskset -c "$core" "$sim" --player bot --days "$days" --level "$level" --quiet \
    --out "$scratch/bot" | rate)
  monkey=$(taskset -c "$core" "$sim" --player monkey --days "$((days / 10))" --level "$level" \
    --quiet --out "$scratch/monkey" | rate)
  printf '%-6s %-10s %-12s %-12s\n' "$level" "$length" "$bot" "$monkey"
done
echo "one career, level 1 to the end: $(taskset -c "$core" "$sim" --player bot --careers 1 --quiet \
  --out "$scratch/career" | head -n 1)"
