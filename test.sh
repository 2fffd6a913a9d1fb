#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the rules, the driver, the scenario
# files, random play (the monkey), the desktop front-end on Qt's offscreen platform and the page
# in a real browser; then the rules, the driver and the monkey again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the save reader under the fuzzer for a minute.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLNA_QT=ON -DVOLNA_TESTS=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

# The page, built with Emscripten and played in headless Chromium (and painted by Firefox).
tests/web/run.sh build/tools/volna-script

# The sanitizer build uses clang where there is one: it checks float-to-integer overflow as
# part of UndefinedBehaviorSanitizer, and its libFuzzer runs the save fuzz target (skipped
# without clang). A build directory made with the other compiler is made afresh.
cxx=$(command -v clang++ || command -v g++)
if [ -f build-sanitize/CMakeCache.txt ] &&
   ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$cxx\$" build-sanitize/CMakeCache.txt; then
  rm -rf build-sanitize
fi
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug -DVOLNA_SANITIZE=ON \
  -DVOLNA_QT=OFF -DVOLNA_TESTS=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
