#!/usr/bin/env bash
# Installs what is missing, builds Tunelode and runs every test: the normal
# build, the same tests built with the address and undefined-behaviour
# sanitizers, the threaded tests (walk, sorts) built with the thread sanitizer, then
# the 32-bit Windows program and its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DTUNELODE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300
}

run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTUNELODE_SANITIZE=ON

# The core's own threads are the walk's read-ahead workers and the list's
# sort workers (each sort's slices too); only their tests are built for this
# one. The Qt realisation's thread that starts the media framework early, and
# the toolkits' own threads, are not.
cmake -S . -B build-tsan -G Ninja -DTUNELODE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNELODE_TSAN=ON >/dev/null
cmake --build build-tsan -j"$(nproc)" --target read_ahead_test scan_engine_test stuck_walk_test deep_walk_test \
  list_sorting_test key_order_test sort_order_test
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" --timeout 300 \
  -R '^(ReadAheadWalk|ScanEngineTest|StuckWalk|DeepWalkTest|ListSorting|MainSorting|KeyOrder|SortOrderTest)\.'

scripts/win32-test.sh build-win32
