#!/usr/bin/env bash
# Installs whatever building, playing and testing Volna needs and the machine lacks
# (Debian 12). Does nothing when everything is there. With --web, only what building the page
# needs (./web.sh).
set -euo pipefail

# The page: the game compiled to WebAssembly, and its fonts cut down and compressed as WOFF2.
web_packages=(
  cmake make emscripten
  python3-fonttools python3-brotli
  fonts-ipafont-gothic fonts-aoyagi-kouzan-t
)

packages=(
  g++ cmake make pkg-config      # the build
  libgtest-dev                   # the tests
  clang libclang-rt-14-dev       # the sanitizer build and libFuzzer for the save fuzz target
  qt6-base-dev libgl-dev         # the desktop front-end
  qt6-base-private-dev           # its tests stand in for a screen reader through Qt's platform API
  fonts-ipafont-gothic           # stands in for "ＭＳ Ｐゴシック"
  fonts-aoyagi-kouzan-t          # stands in for "HGP行書体", the title's brush script
  xvfb xauth                     # a virtual display for playing and testing without a screen
  xdotool                        # keys for the installed game on that display
  dbus at-spi2-core              # a screen reader's view of the game (AT-SPI), for a test
  python3-pyatspi
  desktop-file-utils appstream   # the install's desktop entry and metainfo are validated
  librsvg2-bin                   # and its icon drawn
  "${web_packages[@]}"           # the page, which the tests play
  chromium chromium-driver       # in a real browser
  python3-selenium
  firefox-esr                    # and whose title another browser paints
)
if [ "${1:-}" = --web ]; then packages=("${web_packages[@]}"); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
