#!/usr/bin/env bash
# Cross-compiles the Qt-free device core for 64-bit Windows with mingw-w64,
# with its tests and kestrel-linkcheck (the device link end to end), into
# ${KESTREL_BUILD_DIR:-build}-windows. The Linux build runs them under Wine
# (tests/windows).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KESTREL_BUILD_DIR:-$top/build}-windows"
# A tree configured before the toolchain file was used has another compiler
# in its cache, which CMake does not change in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_TOOLCHAIN_FILE' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$top" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DKESTREL_DEVICE_CORE_ONLY=ON >/dev/null
cmake --build "$build" -j "$(($(nproc 2>/dev/null || echo 2) + 1))"
