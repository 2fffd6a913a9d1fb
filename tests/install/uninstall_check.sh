#!/usr/bin/env bash
# The uninstall target removes every file the install put in the prefix and the folders left
# empty; a file of someone else's in a shared folder keeps that folder, and the prefix itself
# and the player's save stay (and the save is named).
#
#   uninstall_check.sh CMAKE BUILD_DIR PREFIX
set -euo pipefail
cmake=$1 build=$2 prefix=$3
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share/volna"
echo "a save" > "$home/.local/share/volna/save.dat"
echo "another program's" > "$prefix/share/applications/other.desktop"

out=$(env -u XDG_DATA_HOME HOME="$home" "$cmake" --build "$build" --target uninstall)
echo "$out"
grep -qF "Kept your save, $home/.local/share/volna/save.dat" <<<"$out"
test "$(cat "$home/.local/share/volna/save.dat")" = "a save"
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
if [ "$left" != "./share ./share/applications ./share/applications/other.desktop " ]; then
  echo "left in the prefix: $left" >&2
  exit 1
fi
rm "$prefix/share/applications/other.desktop"
