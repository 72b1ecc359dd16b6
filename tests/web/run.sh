#!/usr/bin/env bash
# Plays the built page in headless Chromium as a phone (Debian's chromium, driven
# through puppeteer-core). Usage: tests/web/run.sh <site folder>
set -euo pipefail
site=$(realpath "$1")
cd "$(dirname "$0")"
if [[ ! -d node_modules/puppeteer-core ]] || [[ package-lock.json -nt node_modules ]]; then
  # The DevTools client only: the browser is Debian's.
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  touch node_modules
fi
# One browser at a time: several at once on a loaded machine draw too late for
# the tests' timings.
CRUST_RUSH_SITE=$site node --test --test-concurrency=1
