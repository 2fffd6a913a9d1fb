#!/usr/bin/env bash
# The page built by ./web.sh and played in headless Chromium, and its title painted by Firefox
# ESR (tests/web/test_page.py). Its saves must equal, byte for byte, those of the headless
# driver given as the argument (default: build/tools/volna-script from ./test.sh's build).
set -euo pipefail
cd "$(dirname "$0")/../.."
script=${1:-build/tools/volna-script}
./web.sh --build-only
# Debian's Python, which has selenium.
exec /usr/bin/python3 tests/web/test_page.py --site build-web --script "$script"
