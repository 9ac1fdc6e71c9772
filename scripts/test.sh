#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the database tests run on SQLite
# and on a throwaway PostgreSQL server started for this run. Arguments go to ctest.
# Every configure checks that no data library or data benchmark links Qt Widgets
# (scripts/check-widget-free.cmake). BREVANE_CI=1 adds what CI checks: every include named by
# the areas' CMake dependencies (scripts/check-includes.py, before building), no function of
# src/ over 150 lines but the data tables (scripts/long-functions.py --check), every text box of
# several lines one of the desk's own (scripts/check-text-boxes.py), warnings are
# errors, and the SQLite and plain test programs run once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of their own (BREVANE_ASAN_BUILD_DIR, default build-asan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BREVANE_BUILD_DIR:-$root/build}"
ci="${BREVANE_CI:-0}"

# Configures and builds one folder. A folder that is configured already keeps its generator.
configure_and_build() {
  local dir=$1 generator=(-G Ninja)
  shift
  [ -f "$dir/CMakeCache.txt" ] && generator=()
  cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$dir"
}

bash "$root/scripts/install-deps.sh"
[ "$ci" = 1 ] && python3 "$root/scripts/check-includes.py"
[ "$ci" = 1 ] && python3 "$root/scripts/long-functions.py" --check
[ "$ci" = 1 ] && python3 "$root/scripts/check-text-boxes.py"
# Compiler cache hits across checkouts in other folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# A folder configured with Make would otherwise build one file at a time.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# CI builds each library and program as one file (a cold build in a fraction of the time); a
# developer's build keeps one object per source for quick rebuilds.
options=(-DBREVANE_UNITY=OFF)
[ "$ci" = 1 ] && options=(-DBREVANE_WERROR=ON -DBREVANE_UNITY=ON -DBREVANE_LINE_TABLES=ON)
configure_and_build "$build" "${options[@]}"

source "$root/scripts/pg-test-server.sh"
trap pg_test_stop EXIT
pg_test_start

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

[ "$ci" = 1 ] || exit 0
pg_test_stop
asan_build="${BREVANE_ASAN_BUILD_DIR:-$root/build-asan}"
echo "Sanitizer run in $asan_build"
configure_and_build "$asan_build" -DBREVANE_WERROR=ON -DBREVANE_SANITIZE=ON -DBREVANE_UNITY=ON -DBREVANE_LINE_TABLES=ON \
  -DBREVANE_BUILD_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir "$asan_build" --output-on-failure -j "$(nproc)" -LE postgres "$@"
