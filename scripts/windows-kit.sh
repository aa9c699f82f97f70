#!/usr/bin/env bash
# Builds, once per machine, what the Windows build of the window and of
# kestrel-cli links and Debian has no mingw-w64 build of: Qt 5 (qtbase only:
# Core, Gui, Widgets, Test and the windows platform plugin) and libzip, both
# from Debian's own source packages, with Debian's mingw-w64 compiler.
#
# The result is kept outside the work tree, in
#   ${XDG_CACHE_HOME:-$HOME/.cache}/kestrel/windows-kit-KEY
# where KEY names the Qt and libzip versions and a hash of the flags and the
# compiler, so that another clone, a rebuild and CI on the same machine find
# it ready. The one path it prints on stdout is that folder; progress goes to
# stderr.
#
# The first build took 10 minutes on two cores (taskset -c 0,1, on a busy
# machine), less with more; afterwards this script returns at once.
#
#   scripts/windows-kit.sh          build if missing, print the folder
#   scripts/windows-kit.sh --path   print the folder only (may not exist yet)
#
# KESTREL_KEEP_KIT_BUILD=1 keeps the build folder and its logs (beside the
# kit, windows-kit-build.*) instead of removing it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

qt_version=5.15.8
qt_tarball=qtbase-opensource-src_${qt_version}+dfsg.orig.tar.xz
qt_sha256=d1c61b777850c2953862a8d52c7afb56350a99b23af763beb44c51c6fe8c0e38
zip_version=1.7.3
zip_tarball=libzip_${zip_version}.orig.tar.xz
zip_sha256=a60473ffdb7b4260c08bfa19c2ccea0438edac11193c3afbbb1f17fbcf6c6132

# Only what the programs use is built: every other module, plugin and
# third-party library of qtbase is configured out, which is what keeps the
# first build short. Debian's cleaned tarball lacks the wintab headers and
# the bundled SQLite, hence the tabletevent and sql switches.
qt_flags=(
  -opensource -confirm-license -release -shared -strip
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-openssl -no-glib -no-vulkan -no-angle
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
  -no-libjpeg -no-gif -no-ico -qt-libmd4c
  -no-feature-tabletevent -no-sql-sqlite -no-feature-sql
  -no-feature-network -no-feature-xml -no-feature-concurrent -no-feature-printer
  -no-feature-imageformatplugin -no-feature-direct2d -no-feature-style-windowsvista
)
zip_flags=(
  -DBUILD_SHARED_LIBS=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
  -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF
  -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF
  -DBUILD_DOC=OFF
)

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/kestrel"
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
key=$(printf '%s\n' "$compiler" "${qt_flags[@]}" "${zip_flags[@]}" "$(cat "$top/cmake/mingw-w64-x86_64.cmake")" \
  | sha256sum | cut -c1-12)
kit="$cache_root/windows-kit-qt$qt_version-zip$zip_version-$key"

if [ "${1:-}" = "--path" ]; then
  echo "$kit"
  exit 0
fi
if [ -f "$kit/complete" ]; then
  echo "$kit"
  exit 0
fi

say() { echo "windows-kit: $*" >&2; }

mkdir -p "$cache_root/downloads"
# Two work trees (or CI beside a developer) must not build the same kit at
# once; the second waits and then finds it made.
exec 9>"$cache_root/windows-kit.lock"
flock 9
if [ -f "$kit/complete" ]; then
  echo "$kit"
  exit 0
fi

# Debian's source packages, fetched with apt-get like scripts/deps.sh does
# for Squirrel; only the upstream tarballs are used, checked against known
# SHA-256 sums, so that a newer Debian revision cannot change what is built.
fetch() {
  local package=$1 tarball=$2 sha=$3
  local file="$cache_root/downloads/$tarball"
  if [ ! -f "$file" ]; then
    say "downloading Debian's $package source package (once; kept in $cache_root/downloads)"
    (cd "$cache_root/downloads" && apt-get source --download-only "$package" >/dev/null 2>&1) || true
  fi
  [ -f "$file" ] || { say "could not download $tarball (is deb-src enabled? scripts/deps.sh does it)"; exit 1; }
  echo "$sha  $file" | sha256sum -c --quiet - >&2 \
    || { say "checksum mismatch for $tarball"; rm -f "$file"; exit 1; }
}
fetch qtbase-opensource-src "$qt_tarball" "$qt_sha256"
fetch libzip "$zip_tarball" "$zip_sha256"

work=$(mktemp -d "$cache_root/windows-kit-build.XXXXXX")
trap '[ -n "${KESTREL_KEEP_KIT_BUILD:-}" ] || rm -rf "$work"' EXIT
jobs=$(nproc 2>/dev/null || echo 2)
start=$SECONDS
say "building Qt $qt_version and libzip $zip_version for Windows on $jobs cores into $kit"
say "the first build takes about 10 minutes on two cores, less on more; it is done once per machine"

# Qt's win32-g++ spec calls the compiler by its prefix alone, which Debian
# points at the win32-threads flavour; the programs are built with the posix
# one (cmake/mingw-w64-x86_64.cmake), and both must share one C++ runtime.
mkdir -p "$work/bin"
for tool in gcc g++; do
  ln -s "$(command -v x86_64-w64-mingw32-$tool-posix)" "$work/bin/x86_64-w64-mingw32-$tool"
done
export PATH="$work/bin:$PATH"

tar -xJf "$cache_root/downloads/$qt_tarball" -C "$work"
mkdir -p "$work/qt-build"
(
  cd "$work/qt-build"
  "$work"/qtbase-everywhere-src-$qt_version/configure -prefix "$kit" "${qt_flags[@]}" >"$work/qt-configure.log" 2>&1 \
    || { tail -40 "$work/qt-configure.log" >&2; exit 1; }
  make -j"$jobs" >"$work/qt-make.log" 2>&1 || { tail -40 "$work/qt-make.log" >&2; exit 1; }
  make install INSTALL_ROOT="$work/stage" >/dev/null 2>&1
)
say "Qt built in $((SECONDS - start)) s"

tar -xJf "$cache_root/downloads/$zip_tarball" -C "$work"
cmake -S "$work/libzip-$zip_version" -B "$work/zip-build" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$kit" "${zip_flags[@]}" >"$work/zip-configure.log" 2>&1 \
  || { tail -40 "$work/zip-configure.log" >&2; exit 1; }
cmake --build "$work/zip-build" -j"$jobs" >"$work/zip-make.log" 2>&1 || { tail -40 "$work/zip-make.log" >&2; exit 1; }
DESTDIR="$work/stage" cmake --install "$work/zip-build" >/dev/null

# The kit goes in place whole or not at all.
rm -rf "$kit"
mv "$work/stage$kit" "$kit"
date -u >"$kit/complete"
say "done in $((SECONDS - start)) s"
echo "$kit"
