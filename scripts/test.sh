#!/usr/bin/env bash
# Installs what is missing, builds the game and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Extra arguments go to CMake (CI passes -DCRUST_RUSH_WERROR=ON).
scripts/build.sh build "$@"
ctest --test-dir build --output-on-failure -j "$(nproc)"
