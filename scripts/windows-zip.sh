#!/usr/bin/env bash
# Builds Kestrel for Windows (scripts/cross-windows.sh) and writes the
# package a Windows user unpacks and runs:
#   ${KESTREL_BUILD_DIR:-build}-windows/kestrel-VERSION-windows-x64.zip
# One folder, kestrel-VERSION-windows-x64, holding kestrel.exe and
# kestrel-cli.exe, the DLLs they load (found by following the programs'
# imports, so no other DLL gets in), platforms/qwindows.dll, the mapper
# scripts, the translations, the licences and a short README.
#
#   scripts/windows-zip.sh            build, then pack
#   scripts/windows-zip.sh --no-build pack what the last build made
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
linux_build="${KESTREL_BUILD_DIR:-$top/build}"
build="$linux_build-windows"
[ "${1:-}" = "--no-build" ] || "$top/scripts/cross-windows.sh"
kit=$("$top/scripts/windows-kit.sh")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-zip: no project version in $build/CMakeCache.txt" >&2; exit 1; }
name="kestrel-$version-windows-x64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/mapper/lib" "$stage/translations" "$stage/licenses"

strip=x86_64-w64-mingw32-strip
install -m 644 "$build/app/kestrel.exe" "$build/cli/kestrel-cli.exe" "$stage/"
install -m 644 "$kit/plugins/platforms/qwindows.dll" "$stage/platforms/"
install -m 644 "$top"/mapper/*.nut "$stage/mapper/"
install -m 644 "$top"/mapper/lib/*.nut "$stage/mapper/lib/"
install -m 644 "$linux_build"/translations/*.qm "$stage/translations/"

# The DLLs: Qt's from the kit, the compiler's runtime from Debian's mingw-w64.
# What is found in neither is Windows' own.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
dll_dirs=("$kit/bin" "$gcc_runtime" /usr/x86_64-w64-mingw32/lib)
find_dll() {
  local dir
  for dir in "${dll_dirs[@]}"; do
    [ -f "$dir/$1" ] && { echo "$dir/$1"; return; }
  done
  return 0
}
imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
pending=("$stage/kestrel.exe" "$stage/kestrel-cli.exe" "$stage/platforms/qwindows.dll")
while [ "${#pending[@]}" -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    [ -f "$stage/$dll" ] && continue
    source=$(find_dll "$dll")
    [ -n "$source" ] || continue
    install -m 644 "$source" "$stage/$dll"
    pending+=("$stage/$dll")
  done < <(imports "$file")
done
"$strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll

# What a user must be given with the programs: our licence, the notice of
# the cartridge table's source, and the licences of the libraries inside.
install -m 644 "$top/LICENSE" "$stage/LICENSE.txt"
install -m 644 "$top/data/cartridges-crc-list.ORIGIN" "$stage/licenses/cartridge-table-NOTICE.txt"
downloads="${XDG_CACHE_HOME:-$HOME/.cache}/kestrel/downloads"
tar -xJOf "$downloads"/qtbase-opensource-src_*.orig.tar.xz --wildcards '*/LICENSE.LGPL3' \
  >"$stage/licenses/Qt-LGPL3.txt"
tar -xJOf "$downloads"/libzip_*.orig.tar.xz --wildcards '*/LICENSE' >"$stage/licenses/libzip-LICENSE.txt"
install -m 644 /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$stage/licenses/mingw-w64-runtime.txt"
sed "s/@VERSION@/$version/g" "$top/app/README-windows.txt" | sed 's/$/\r/' >"$stage/README.txt"

zip="$build/$name.zip"
rm -f "$zip"
(cd "$build/package" && cmake -E tar cf "$zip" --format=zip "$name")
echo "$zip: $(($(stat -c %s "$zip") / 1024)) KiB, $(find "$stage" -type f | wc -l) files"
