#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desk. Without a start-up text of its own
# the desk opens its embedded database under the user's data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BREVANE_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
# Compiler cache hits across checkouts in other folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# A folder configured with Make would otherwise build one file at a time.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# A folder that is configured already keeps its generator.
generator=(-G Ninja)
[ -f "$build/CMakeCache.txt" ] && generator=()
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target brevane

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "There is no display here. Start the desk under a virtual display:"
  echo "  xvfb-run -a $build/src/brevane"
  exit 1
fi
exec "$build/src/brevane" "$@"
