#!/usr/bin/env bash
# Builds the Debian package from a copy of this source tree (as a clean clone has it: no git,
# no earlier builds), checks it with lintian, unpacks it into a temporary root and plays the
# unpacked game there as a user who cannot write the program's folder, with no locale and a
# fresh home: the save must land in that home's data folder, and a second run continue it.
#
#   tests/install/package.sh WORK_DIR     (made afresh; the package is left there)
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
rm -rf "${work:?}"/*
mkdir "$work/volna"
(cd "$src" && tar --exclude='./build*' --exclude=./.git --exclude='./obj-*' \
   --exclude=./debian/volna --exclude=./debian/.debhelper --exclude=./debian/tmp -cf - .) |
  tar -C "$work/volna" -xf -

echo "Building the package (log: $work/build.log)"
if ! (cd "$work/volna" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  exit 1
fi
debs=("$work"/volna_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no volna_<version>_amd64.deb in $work" >&2; exit 1; }
echo "Built $deb"

lintian --fail-on error,warning --pedantic --info "$deb"
echo "lintian: no error, no warning"

# Beside the libraries the shared-library scan found, the package asks only for the fonts.
depends=$(dpkg-deb -f "$deb" Depends)
others=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' |
         grep -vxE 'lib[a-z0-9.+-]+|fonts-ipafont-gothic|fonts-aoyagi-kouzan-t' || true)
[ -z "$others" ] || { echo "unexpected dependencies: $others" >&2; exit 1; }
for font in fonts-ipafont-gothic fonts-aoyagi-kouzan-t; do
  grep -q "$font" <<<"$depends" || { echo "no dependency on $font" >&2; exit 1; }
done

# The unpacked package, where a user who is not its owner can read but not write.
play=$(mktemp -d /tmp/volna-package.XXXXXX)
trap 'rm -rf "$play"' EXIT
chmod 755 "$play"
dpkg-deb -x "$deb" "$play/root"
for f in usr/games/volna usr/share/man/man6/volna.6.gz usr/share/man/ja/man6/volna.6.gz \
         usr/share/applications/org.example.volna.desktop \
         usr/share/icons/hicolor/scalable/apps/org.example.volna.svg \
         usr/share/metainfo/org.example.volna.metainfo.xml; do
  [ -e "$play/root/$f" ] || { echo "the package lacks /$f" >&2; exit 1; }
done
grep -qxF 'Exec="/usr/games/volna"' "$play/root/usr/share/applications/org.example.volna.desktop"
desktop-file-validate "$play/root/usr/share/applications/org.example.volna.desktop"
# With the network too: the metainfo may name no address that cannot be reached.
# (Its verdict starts with a check mark, which comes out as "?" without a UTF-8 locale.)
for net in --no-net ""; do
  LC_ALL=C.UTF-8 appstreamcli validate --pedantic $net "$play/root/usr/share/metainfo/org.example.volna.metainfo.xml"
done

cp "$src/tests/install/play_installed.sh" "$play/"
mkdir "$play/home"
mkdir -m 700 "$play/runtime"  # Qt's runtime folder, which would otherwise be left in /tmp
# Root writes anywhere, so root plays as nobody; anyone else is not the files' owner once they
# are made read-only.
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$play/home" "$play/runtime"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  chmod -R a-w "$play/root"
fi
if "${as[@]}" test -w "$play/root/usr/games"; then
  echo "the player could write the program's folder" >&2
  exit 1
fi
"${as[@]}" env -i PATH=/usr/bin:/bin HOME="$play/home" XDG_RUNTIME_DIR="$play/runtime" \
  "$play/play_installed.sh" "$play/root/usr/games/volna" "$play/home/.local/share/volna"
chmod -R u+w "$play/root"
