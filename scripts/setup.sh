#!/usr/bin/env bash
# Installs from Debian's archive what the named sets need and the machine lacks (Debian 12);
# does nothing when everything is there.
#
#   scripts/setup.sh SET...     e.g. scripts/setup.sh play, scripts/setup.sh play test
#
# As root it runs apt-get; otherwise through sudo, when the user may. Without sudo or the right
# to use it, it names the missing packages and the command to run as root, and fails.
set -euo pipefail

# The sets. A new set is one more array here (and its name in `known` below); a package is one
# more word in the set that needs it.
build=(
  g++ cmake make                 # the build
  qt6-base-dev libgl-dev         # the desktop front-end
)
play=(
  "${build[@]}"
  fonts-ipafont-gothic           # stands in for "ＭＳ Ｐゴシック"
  fonts-aoyagi-kouzan-t          # stands in for "HGP行書体", the title's brush script
)
headless=(
  xvfb xauth                     # a virtual display for playing without a screen
)
web=(
  cmake make emscripten          # the game compiled to WebAssembly: the web page (./web.sh)
  python3-fonttools python3-brotli  # its fonts cut down and compressed as WOFF2
  fonts-ipafont-gothic fonts-aoyagi-kouzan-t
)
package=(
  "${build[@]}"
  build-essential                # what every Debian package may build with, unsaid
  dpkg-dev debhelper             # building the Debian package (debian/control's Build-Depends)
)
test=(
  "${headless[@]}" "${package[@]}"
  libgtest-dev                   # the tests
  clang libclang-rt-14-dev       # the sanitizer build and libFuzzer for the save fuzz target
  qt6-base-private-dev           # the front-end's tests stand in for a screen reader
  xdotool                        # keys for the installed game on the virtual display
  dbus at-spi2-core              # a screen reader's view of the game (AT-SPI), for a test
  python3-pyatspi
  desktop-file-utils appstream   # the install's desktop entry and metainfo are validated,
  librsvg2-bin man-db            # its icon drawn and its manual pages formatted
  lintian                        # the package is checked
  "${web[@]}"                    # the web page, played in a real browser
  chromium chromium-driver python3-selenium
  firefox-esr                    # and its title painted by another one
)
known=(build play headless package web test)

[ $# -gt 0 ] || { echo "usage: $0 SET... (sets: ${known[*]})" >&2; exit 2; }
wanted=()
for name in "$@"; do
  [[ " ${known[*]} " == *" $name "* ]] || { echo "$0: no set named $name (sets: ${known[*]})" >&2; exit 2; }
  declare -n list=$name
  wanted+=("${list[@]}")
  unset -n list
done

missing=()
for p in "${wanted[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo starts the command with a clean environment, so the settings go on its command line;
# dpkg wants the system folders (ldconfig) in the PATH, which a user's or a bare PATH may lack.
apt=(env DEBIAN_FRONTEND=noninteractive PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
     apt-get)
advise() {
  echo "These packages are missing: ${missing[*]}" >&2
  echo "$1 Install them as root with:" >&2
  echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
  echo "and then run this again." >&2
  exit 1
}
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || advise "There is no sudo here."
  # Asks for the password when one is needed; fails for a user who may not use sudo.
  sudo -v || advise "sudo may not install them for $(id -un)."
  apt=(sudo "${apt[@]}")
fi

echo "Installing: ${missing[*]}"
"${apt[@]}" update -q
"${apt[@]}" install -q -y --no-install-recommends "${missing[@]}"
