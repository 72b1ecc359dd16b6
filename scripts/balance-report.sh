#!/usr/bin/env bash
# The balance report: the bot plays whole careers, level 1 to the career's end, and
# the days are written as CSV and drawn as a picture.
# Usage: scripts/balance-report.sh [careers] [output folder] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
careers="${1:-4}"
out="${2:-balance-report}"
folder="${3:-build}"
scripts/setup.sh --with-report
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$folder" -j "$(nproc)" --target crust-sim
"$folder/crust-sim" --player bot --careers "$careers" --out "$out"
/usr/bin/python3 tools/plot_balance.py "$out"
