#!/usr/bin/env bash
# Sets up what is missing, then runs every suite, each even when an earlier one failed, and ends
# with what passed, failed and was skipped; exits non-zero when any failed.
#
# - desktop: the rules, the driver, the scenario files, random play (the monkey), the desktop
#   front-end on Qt's offscreen platform, and the install played on a virtual display;
# - web: the web page built with Emscripten and played in headless Chromium, its title painted
#   by Firefox ESR, its saves compared byte for byte with the driver's (from the desktop build);
# - sanitize: the rules, the driver and the monkey under AddressSanitizer and
#   UndefinedBehaviorSanitizer, and the save reader under the fuzzer for a minute;
# - package: the Debian package built, checked with lintian and its game played unpacked.
set -uo pipefail
cd "$(dirname "$0")"
scripts/setup.sh play test || exit 1
jobs=$(nproc)
skip=77  # what a suite returns when it cannot run here

# The suites, in order: each is a function suite_NAME below. Adding one is a function and its
# name in this list.
suites=(desktop web sanitize package)

# A suite may leave a line for the summary here, e.g. ctest's tally.
declare -A details

# Runs ctest on a build directory and keeps its tally for the summary.
run_ctest() {
  local dir=$1 status
  shift
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@" | tee "$dir/ctest.log"
  status=$?
  details[${FUNCNAME[1]#suite_}]=$(grep -oE '[0-9]+ tests? failed out of [0-9]+' "$dir/ctest.log" | tail -n 1)
  return $status
}

suite_desktop() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLNA_QT=ON -DVOLNA_TESTS=ON &&
    cmake --build build -j"$jobs" &&
    QT_QPA_PLATFORM=offscreen run_ctest build
}

# The page's saves are compared with those of the driver the desktop suite built.
suite_web() {
  local status log
  [ -x build/tools/volna-script ] || cmake --build build -j"$jobs" --target volna-script || return 1
  log=$(mktemp)
  tests/web/run.sh build/tools/volna-script 2>&1 | tee "$log"
  status=$?
  details[web]=$(grep -oE '^Ran [0-9]+ tests?|^FAILED \(.*\)' "$log" | tr '\n' ' ' | sed 's/ $//')
  rm -f "$log"
  return $status
}

# The sanitizer build uses clang where there is one: it checks float-to-integer overflow as
# part of UndefinedBehaviorSanitizer, and its libFuzzer runs the save fuzz target (skipped
# without clang). A build directory made with the other compiler is made afresh.
suite_sanitize() {
  local cxx
  cxx=$(command -v clang++ || command -v g++)
  if [ -f build-sanitize/CMakeCache.txt ] &&
     ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$cxx\$" build-sanitize/CMakeCache.txt; then
    rm -rf build-sanitize
  fi
  cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug \
      -DVOLNA_SANITIZE=ON -DVOLNA_QT=OFF -DVOLNA_TESTS=ON &&
    cmake --build build-sanitize -j"$jobs" &&
    run_ctest build-sanitize
}

suite_package() {
  for tool in dpkg-buildpackage dh lintian; do
    command -v "$tool" >/dev/null || { echo "no $tool: the Debian packaging tools are not installed"; return $skip; }
  done
  tests/install/package.sh build-package
}

passed=() failed=() skipped=()
for suite in "${suites[@]}"; do
  echo "=== $suite"
  "suite_$suite"
  case $? in
    0) passed+=("$suite") ;;
    "$skip") skipped+=("$suite") ;;
    *) failed+=("$suite") ;;
  esac
done

echo
echo "=== summary"
for suite in "${suites[@]}"; do
  state=passed
  [[ " ${failed[*]} " == *" $suite "* ]] && state=FAILED
  [[ " ${skipped[*]} " == *" $suite "* ]] && state=skipped
  detail=${details[$suite]:-}
  printf '%-10s %s%s\n' "$suite" "$state" "${detail:+ ($detail)}"
done
echo "suites: ${#passed[@]} passed, ${#failed[@]} failed, ${#skipped[@]} skipped"
[ ${#failed[@]} -eq 0 ]
