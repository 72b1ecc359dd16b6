#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
# As root it runs apt-get itself; any other user is told the one line to run.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format python3
  libsdl2-dev libsdl2-ttf-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comfortaa
)
# Tools for looking at the game under a virtual display (screenshots, scripted touches),
# and the plotting library that draws the balance report.
for option in "$@"; do
  case "$option" in
    --with-tools) packages+=(xvfb xauth xfonts-base imagemagick xdotool sox valgrind) ;;
    --with-report) packages+=(python3-matplotlib) ;;
    *) echo "unknown option: $option (--with-tools, --with-report)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Run this once, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
