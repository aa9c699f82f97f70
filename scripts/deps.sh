#!/usr/bin/env bash
# Installs what the build needs on a Debian machine and fetches the Squirrel
# sources. Safe to run any number of times: it only acts on what is missing.
#
#   scripts/deps.sh          everything, tests and checks included
#   scripts/deps.sh --run    only what building and running the programs needs
set -euo pipefail

for_run=0
[ "${1:-}" = "--run" ] && for_run=1

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qttools5-dev-tools qttools5-dev
  libgtest-dev googletest
  fuse3 libfuse3-dev
  xvfb x11-apps xauth
  dpkg-dev
  help2man
  libzip-dev zlib1g-dev
  # Chinese and Japanese glyphs for the translated window (1.8 MB).
  fonts-droid-fallback
  # Qt's own texts (the file dialogs' buttons) in Chinese and Japanese.
  qttranslations5-l10n
)
# Only the test run uses these: the Windows cross-compile of the device core
# and Wine to run it (64-bit console programs only: no display, no 32-bit
# half), and clang for the sanitizer and fuzzing runs.
test_packages=(
  g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64
  # Screenshots of the Windows window under Wine, taken and checked.
  netpbm
  clang libclang-rt-14-dev
  # Rebuilds in several work trees share compiled objects (CMakeLists.txt).
  ccache
  # The Debian packages' test: lintian checks them, and the unpacked window's
  # title is read with xprop.
  lintian x11-utils file
)
[ "$for_run" -eq 1 ] || packages+=("${test_packages[@]}")

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

apt_updated=0
apt_update_once() {
  [ "$apt_updated" -eq 1 ] && return
  as_root apt-get update -qq
  apt_updated=1
}

install_packages() {
  local need
  need=$(missing_packages)
  [ -z "$need" ] && return
  echo "Installing: $need"
  apt_update_once
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $need
}

# Squirrel 3.1 stable ships inside Debian's supertux source package; only the
# orig tarball is needed, and it is checked against a known SHA-256.
squirrel_tarball=supertux_0.6.3.orig.tar.xz
squirrel_sha256=bf441b6e5dad9b165deecbf2daa313f680f3e14d5c457893bb2ad333acf1af9d
squirrel_download_size="158 MiB"
# The download is kept once per user, shared by every clone; each clone
# unpacks the few files it builds from into its own .cache/.
user_cache="${XDG_CACHE_HOME:-$HOME/.cache}/kestrel"
cache="$top/.cache"
squirrel_dir="$cache/squirrel"

enable_deb_src() {
  local list=/etc/apt/sources.list.d/kestrel-src.sources
  [ -f "$list" ] && return
  # Mirror the binary entries of the machine's own archive as deb-src.
  local uris suites
  uris=$(grep -m1 -E '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | awk '{print $2}')
  suites=$(grep -m1 -E '^Suites:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | cut -d' ' -f2-)
  [ -n "$uris" ] || uris=http://deb.debian.org/debian
  [ -n "$suites" ] || suites="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  echo "Adding the apt source $list: deb-src entries for $uris $suites main,"
  echo "  so that apt-get can fetch Debian's source packages (delete the file to undo)."
  as_root tee "$list" >/dev/null <<SRC
Types: deb-src
URIs: $uris
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt_updated=0
}

squirrel_tarball_ok() {
  [ -f "$1" ] && echo "$squirrel_sha256  $1" | sha256sum -c --quiet - >/dev/null 2>&1
}

# Puts a verified copy of the tarball into the user's cache, downloading it
# only when no clone of this user has done so before.
download_squirrel_tarball() {
  local tarball="$user_cache/$squirrel_tarball"
  squirrel_tarball_ok "$tarball" && return
  mkdir -p "$user_cache"
  # A clone set up before the cache was shared has its own copy.
  if squirrel_tarball_ok "$cache/$squirrel_tarball"; then
    mv "$cache/$squirrel_tarball" "$tarball.part.$$" && mv "$tarball.part.$$" "$tarball"
    return
  fi
  echo "Downloading $squirrel_tarball ($squirrel_download_size, once per user; kept in $user_cache):"
  echo "  Debian's supertux source package, for the Squirrel 3.1 sources it carries."
  enable_deb_src
  apt_update_once
  # Into a folder of its own, so that two clones setting up at once do not
  # see each other's half-written file.
  local tmp
  tmp=$(mktemp -d "$user_cache/download.XXXXXX")
  (cd "$tmp" && apt-get source --download-only supertux >/dev/null 2>&1 || true)
  if ! squirrel_tarball_ok "$tmp/$squirrel_tarball"; then
    rm -rf "$tmp"
    echo "Could not download $squirrel_tarball, or its SHA-256 is not $squirrel_sha256" >&2
    exit 1
  fi
  mv "$tmp/$squirrel_tarball" "$tarball"
  rm -rf "$tmp"
}

fetch_squirrel() {
  [ -f "$squirrel_dir/include/squirrel.h" ] && return
  download_squirrel_tarball
  local tarball="$user_cache/$squirrel_tarball"
  # Checked again at every use: the cache is outside the clone.
  squirrel_tarball_ok "$tarball" \
    || { echo "Checksum mismatch for $tarball" >&2; rm -f "$tarball"; exit 1; }
  mkdir -p "$cache"
  local tmp
  tmp=$(mktemp -d "$cache/extract.XXXXXX")
  tar -xJf "$tarball" -C "$tmp" --wildcards '*/external/squirrel/*'
  rm -rf "$squirrel_dir"
  mv "$tmp"/*/external/squirrel "$squirrel_dir"
  rm -rf "$tmp"
}

install_packages
fetch_squirrel
