#!/usr/bin/env bash
# Cross-compiles Kestrel for 64-bit Windows with Debian's mingw-w64 into
# ${KESTREL_BUILD_DIR:-build}-windows: kestrel.exe and kestrel-cli.exe from
# the same sources as the Linux programs, linked against Qt 5 and libzip
# built for Windows (scripts/windows-kit.sh, once per machine), plus
# kestrel-linkcheck.exe and the Windows test programs that the Linux build
# runs under Wine (tests/windows). scripts/windows-zip.sh packs the programs.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
linux_build="${KESTREL_BUILD_DIR:-$top/build}"
build="$linux_build-windows"
# A Windows program cannot run here: the Linux build makes the built-in
# cartridge table and the translation catalogues (the window's own and the
# two small ones of its translation test).
"$top/scripts/build.sh" make_cartridge_table kestrel_catalogues kestrel_ui_tests >/dev/null
kit=$("$top/scripts/windows-kit.sh")
# A tree configured before the toolchain file or the kit was used has other
# compilers or another Qt in its cache, which CMake does not change in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^KESTREL_WINDOWS_KIT:PATH=$kit\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$top" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DKESTREL_WINDOWS_KIT="$kit" -DKESTREL_LINUX_BUILD_DIR="$linux_build" \
  -DKESTREL_HOST_TABLE_GENERATOR="$linux_build/tools/make_cartridge_table" >/dev/null
cmake --build "$build" -j "$(($(nproc 2>/dev/null || echo 2) + 1))"
