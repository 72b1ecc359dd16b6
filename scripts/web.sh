#!/usr/bin/env bash
# Builds the game for the web: a folder that any static web server can serve, to
# play in a phone's browser.
# Usage: scripts/web.sh [--serve [port]] [--test]
#   (nothing)  installs what is missing, builds SDL2, FreeType and SDL2_ttf for the
#              web once (kept in build-web/libs), builds the game and writes the
#              page into build-web/site
#   --serve    then serves build-web/site on 127.0.0.1 (port 8080 unless given)
#   --test     then plays the page in headless Chromium as a phone (tests/web/)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
libs=$out/libs
site=$out/site

serve=""
port=8080
test=""
while (($#)); do
  case "$1" in
    --serve)
      serve=1
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then
        port=$2
        shift
      fi
      ;;
    --test) test=1 ;;
    *)
      echo "usage: scripts/web.sh [--serve [port]] [--test]" >&2
      exit 2
      ;;
  esac
  shift
done

# --- What the build needs, from Debian ------------------------------------------
packages=(emscripten dpkg-dev cmake make nlohmann-json3-dev fonts-comfortaa python3-fonttools
  librsvg2-bin webp python3 gzip patch)
if [[ -n "$test" ]]; then
  packages+=(chromium)
  # npm comes with Debian's nodejs, or is already there with another node.
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The libraries are built from Debian's own sources, which apt reads only from a
# deb-src line for the machine's archive.
src_list=/etc/apt/sources.list.d/crust-rush-web-src.sources
# SDL is patched (app/web/*.patch): the libraries are built again when a patch changes.
patches=(app/web/sdl-framebuffer-pixels.patch)
libs_version=$(cat "${patches[@]}" | sha256sum | cut -c1-16)
libs_built() { [[ "$(cat "$libs/.done" 2>/dev/null)" == "$libs_version" ]]; }
has_src() {
  grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
need_src=""
libs_built || has_src || need_src=1

if ((${#missing[@]})) || [[ -n "$need_src" ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Some packages or Debian's source lines are missing. Run this once, then try again:" >&2
    if [[ -n "$need_src" ]]; then
      echo "  printf 'Types: deb-src\\nURIs: http://deb.debian.org/debian\\nSuites: bookworm bookworm-updates\\nComponents: main\\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\\n' | sudo tee $src_list" >&2
    fi
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [[ -n "$need_src" ]]; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' >"$src_list"
  fi
  apt-get update -q
  if ((${#missing[@]})); then
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi

# emcc's optimiser runs on node and needs Debian's node modules (acorn), which a
# node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(nproc)
((jobs > 4)) && jobs=4

# --- SDL2, FreeType and SDL2_ttf for the web, built once ------------------------
# Emscripten's own ports would download them; Debian's source packages are the same
# versions the desktop build uses.
build_libs() {
  rm -rf "$libs"
  mkdir -p "$libs/src"
  (cd "$libs/src" && apt-get source -q libsdl2 freetype libsdl2-ttf)
  for p in "${patches[@]}"; do
    patch -d "$libs"/src/libsdl2-2.*/ -p1 -s <"$p"
  done
  local prefix=$libs/prefix flags="-O2"
  local common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$flags")
  build_one() {
    local dir=${1%/}
    shift
    emcmake cmake -S "$dir" -B "$dir/web-build" "${common[@]}" "$@" >/dev/null
    cmake --build "$dir/web-build" -j "$jobs" >/dev/null
    cmake --install "$dir/web-build" >/dev/null
  }
  cd "$libs/src"
  build_one libsdl2-2.*/ -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
  build_one freetype-2.*/ -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_one libsdl2-ttf-2.*/ -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_INSTALL=ON
  cd "$root"
  echo "$libs_version" >"$libs/.done"
}
if ! libs_built; then
  echo "Building SDL2, FreeType and SDL2_ttf for the web (once)..."
  build_libs
fi

# The game's JSON library is header-only: its headers are copied beside the libraries,
# so that the web's compiler never searches the host's include folder.
if [[ ! -d "$libs/prefix/json/nlohmann" ]]; then
  mkdir -p "$libs/prefix/json"
  cp -r /usr/include/nlohmann "$libs/prefix/json/"
fi

# --- The game ---------------------------------------------------------------------
emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DCRUST_RUSH_THREADS=OFF \
  -DCRUST_RUSH_WEB_LIBS="$libs/prefix" >/dev/null
cmake --build "$out/game" -j "$jobs"

# --- The page -----------------------------------------------------------------------
rm -rf "$site"
mkdir -p "$site"
cp "$out/game"/crust-rush.{js,wasm,data} "$site/"
cp app/web/manifest.webmanifest "$site/"
# The page shows pictures of the game's opening, made from the game's own art, until
# the game has loaded and draws it itself.
python3 tools/make_web_opening.py assets/layout/intro.json assets/art app/web/index.html \
  "$site/index.html"
python3 tools/make_web_icon.py assets/art/introPizza.svg "$site/icon.svg"
for size in 192 512; do
  rsvg-convert -w $size -h $size "$site/icon.svg" -o "$site/icon-$size.png"
done
# The offline copy is named after this build's files, so a new build replaces it.
version=$(cat "$site"/* | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" app/web/sw.js >"$site/sw.js"

echo "The page is in $site:"
(cd "$site" && for f in *; do
  printf '  %-22s %9d bytes, %8d gzipped\n' "$f" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
done)

if [[ -n "$test" ]]; then
  tests/web/run.sh "$site"
fi
if [[ -n "$serve" ]]; then
  echo "Serving the game at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
