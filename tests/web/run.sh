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
CRUST_RUSH_SITE=$site node --test
