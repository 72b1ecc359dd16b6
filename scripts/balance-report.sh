#!/usr/bin/env bash
# The balance report: the bot plays whole careers, level 1 to the career's end, on
# every core the script may use, all at once up to two a core (SIM_JOBS=n for another
# number), and the days are written as CSV and drawn as a picture. Only the simulator
# and what it needs are built; a new build folder is configured without the tests.
# Usage: [SIM_JOBS=n] scripts/balance-report.sh [careers] [output folder] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
careers="${1:-4}"
out="${2:-balance-report}"
folder="${3:-build}"
scripts/setup.sh --with-report
if [[ ! -f "$folder/CMakeCache.txt" ]]; then
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$folder" -j "$(nproc)" --target crust-sim
"$folder/crust-sim" --player bot --careers "$careers" ${SIM_JOBS:+--jobs "$SIM_JOBS"} --out "$out"
/usr/bin/python3 tools/plot_balance.py "$out"
