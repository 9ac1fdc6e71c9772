#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the database tests run on SQLite
# and on a throwaway PostgreSQL server started for this run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BREVANE_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
# Compiler cache hits across checkouts in other folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"

source "$root/scripts/pg-test-server.sh"
trap pg_test_stop EXIT
pg_test_start

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
