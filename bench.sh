#!/usr/bin/env bash
# Builds a release build and runs tools/bench on Qt's offscreen platform: start-up, pointer
# moves, memory, save and continue, each beside its bare anchor, and volna-script's commands
# per second beside the driver as it was before its output was buffered (built once from that
# commit into build-bench-anchor/); then the page's size, first paint and hover in headless
# Chromium (tools/bench/web/bench.py). Extra arguments go to the benchmark (--runs N,
# --commands N). Takes a few minutes; nothing else should be running meanwhile.
set -euo pipefail
cd "$(dirname "$0")"
# The desktop build, and the page with the browser that measures it (in the test set).
scripts/setup.sh play test
jobs=$(nproc)

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVOLNA_QT=ON -DVOLNA_TESTS=OFF >/dev/null
cmake --build build-release -j"$jobs" --target bench volna-script volna

# The driver before buffered output: the commit this work started from.
anchor_commit=bf539ad5f5a4b86013e18a53ceb3d415c1dbd16a
anchor=build-bench-anchor
if [ ! -x "$anchor/build/tools/volna-script" ]; then
  if ! git cat-file -e "$anchor_commit^{commit}" 2>/dev/null; then
    echo "bench.sh: needs the git history (commit $anchor_commit) to build the anchor driver" >&2
    exit 1
  fi
  rm -rf "$anchor"
  mkdir -p "$anchor/src"
  git archive "$anchor_commit" | tar -x -C "$anchor/src"
  cmake -S "$anchor/src" -B "$anchor/build" -DCMAKE_BUILD_TYPE=Release -DVOLNA_QT=OFF \
    -DVOLNA_TESTS=OFF >/dev/null
  cmake --build "$anchor/build" -j"$jobs" --target volna-script
fi

QT_QPA_PLATFORM=offscreen build-release/tools/bench \
  --old-script "$anchor/build/tools/volna-script" --script build-release/tools/volna-script "$@"

# The page: its transfer size, its first painted title beside a bare Emscripten page and a
# hover beside a bare DOM hover, in headless Chromium (tools/bench/web). --runs N applies here too.
runs=()
for ((i = 1; i <= $#; i++)); do
  if [ "${!i}" = --runs ] && [ $i -lt $# ]; then j=$((i + 1)); runs=(--runs "${!j}"); fi
done
./web.sh --build-only >/dev/null
cmake --build build-wasm -j"$jobs" --target bench_bare_page >/dev/null
echo
/usr/bin/python3 tools/bench/web/bench.py --site build-web --anchors build-wasm/bench-web "${runs[@]}"
