#!/usr/bin/env bash
# Installs what building and playing need and the machine lacks, builds the game and starts it.
# The game and its save file (save.dat) live in build-release/.
#
#   ./play.sh              on the desktop
#   ./play.sh --headless   on a virtual display (Xvfb), e.g. to drive it with xdotool or to
#                          attach a VNC server to it
set -euo pipefail
cd "$(dirname "$0")"
headless=false
case "${1:-}" in
  "") ;;
  --headless) headless=true ;;
  *) echo "usage: $0 [--headless]" >&2; exit 2 ;;
esac
if $headless; then scripts/setup.sh play headless; else scripts/setup.sh play; fi

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVOLNA_QT=ON -DVOLNA_TESTS=OFF
cmake --build build-release -j"$(nproc)" --target volna  # the game alone, not the tools

if $headless; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    sh -c 'echo "The game runs on the virtual display $DISPLAY (XAUTHORITY=$XAUTHORITY)."; exec build-release/volna'
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the game on. Without a screen, run it on a virtual one:" >&2
  echo "  ./play.sh --headless" >&2
  exit 1
fi
exec build-release/volna
