#!/usr/bin/env bash
# Builds a release build and runs tools/bench on Qt's offscreen platform: start-up, pointer
# moves, memory, save and continue, each beside its bare anchor, and volna-script's commands
# per second beside the driver as it was before its output was buffered (built once from that
# commit into build-bench-anchor/). Extra arguments go to the benchmark (--runs N,
# --commands N). Takes a few minutes; nothing else should be running meanwhile.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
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
