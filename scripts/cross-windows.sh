#!/usr/bin/env bash
# Cross-compiles the Qt-free device core for 64-bit Windows with mingw-w64, so
# that the Win32 volume code keeps compiling on a Linux machine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KESTREL_BUILD_DIR:-$top/build}-windows"
cmake -S "$top" -B "$build" \
  -DCMAKE_SYSTEM_NAME=Windows \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++ \
  -DKESTREL_DEVICE_CORE_ONLY=ON >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
