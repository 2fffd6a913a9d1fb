#!/usr/bin/env bash
# Installs what is missing, builds the page into build-web/ (static files only: the page, its
# script and WebAssembly, the two fonts cut down to the game's characters and their licences)
# and serves it on 127.0.0.1. The folder can be put on any static web host as it is.
#
#   ./web.sh [PORT]         build, then serve (on the first free port from 8000 unless given)
#   ./web.sh --build-only   build only
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh web

# Debian's Emscripten runs its JavaScript tools with the node on the PATH; this lets any node
# find the acorn parser Debian installs.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Emscripten keeps the system libraries it builds in a cache beside itself, which only root
# may write; anyone else gets a copy of their own.
if [ -z "${EM_CACHE:-}" ] && [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/volna-emscripten"
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$EM_CACHE"
    cp -a /usr/share/emscripten/cache/. "$EM_CACHE"
  fi
fi

site="$PWD/build-web"
# emcmake names the command it runs; only a failure is worth reading.
if ! log=$(emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DVOLNA_QT=OFF -DVOLNA_TESTS=OFF \
  -DVOLNA_WEB_SITE="$site" 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build build-wasm -j"$(nproc)" --target web

if [ "${1:-}" = --build-only ]; then exit 0; fi
port=${1:-$(/usr/bin/python3 -c '
import socket
for port in range(8000, 8100):
    with socket.socket() as s:
        try:
            s.bind(("127.0.0.1", port))
        except OSError:
            continue
        print(port)
        break')}
echo "Volna is served at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
