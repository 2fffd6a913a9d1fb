#!/usr/bin/env bash
# Installs what building the Debian package needs and the machine lacks, and builds it the
# Debian way. The package lands beside this folder: ../volna_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh package
dpkg-buildpackage -us -uc -b
echo
echo "Built: $(cd .. && ls -t "$PWD"/volna_*_amd64.deb | head -n 1)"
