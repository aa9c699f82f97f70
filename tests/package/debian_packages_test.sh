#!/usr/bin/env bash
# Makes the Debian packages from the build, checks them with lintian, unpacks
# them into a folder (installing would change the machine) and uses the
# programs from there alone: a dump of a simulated cartridge compared byte for
# byte, and the window started under Xvfb in the language of the locale.
set -euo pipefail
build=$1
top=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrel-package.XXXXXX")
# devsim_start keeps this trap and runs it after stopping the simulator.
trap 'kill "${window_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not make the packages"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
main="$work/out/kestrel_${version}_amd64.deb"
devsim="$work/out/kestrel-devsim_${version}_amd64.deb"
[ -f "$main" ] || fail "no $(basename "$main")"
[ -f "$devsim" ] || fail "no $(basename "$devsim")"

# Dependencies come from the libraries the programs link.
depends=$(dpkg-deb -f "$main" Depends)
for library in libqt5widgets5 libzip4 libstdc++6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$devsim" Depends) == *libfuse3* ]] || fail "kestrel-devsim does not depend on libfuse3"

# Errors and warnings fail; what lintian only notes is printed.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --info "$main" "$devsim" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian"; }
  cat "$work/lintian.log"
fi

root="$work/root"
dpkg-deb -x "$main" "$root"
dpkg-deb -x "$devsim" "$root"
for file in usr/bin/kestrel usr/bin/kestrel-cli usr/libexec/kestrel/kestrel-devsim \
  usr/share/kestrel/mapper/4.nut usr/share/kestrel/mapper/lib/sizes.nut usr/share/kestrel/translations/kit3_jpn.qm \
  usr/share/man/man1/kestrel.1.gz usr/share/man/man1/kestrel-cli.1.gz \
  usr/share/applications/kestrel.desktop usr/share/metainfo/kestrel.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/kestrel.png usr/share/doc/kestrel/copyright \
  usr/share/doc/kestrel-devsim/copyright usr/share/doc/kestrel/README.md; do
  [ -e "$root/$file" ] || fail "$file is not in the packages"
done
[ ! -e "$root/usr/bin/kestrel-devsim" ] || fail "kestrel-devsim is in the user's PATH"
# Stripped, and without the paths of the machine that built them.
for program in usr/bin/kestrel usr/bin/kestrel-cli usr/libexec/kestrel/kestrel-devsim; do
  file "$root/$program" | grep -q 'stripped' && ! file "$root/$program" | grep -q 'not stripped' \
    || fail "$program is not stripped"
  ! grep -qF "$top" "$root/$program" || fail "$program holds the build path $top"
done

# A dump with the unpacked programs alone.
export KESTREL_DEVSIM="$root/usr/libexec/kestrel/kestrel-devsim"
. "$top/scripts/devsim-helpers.sh"
cart="$work/cart.nes"
devsim_make_cart "$cart" --mapper 4 --prg 128K --chr 128K >/dev/null
devsim_start "$cart" || fail "the packaged simulator did not mount"
"$root/usr/bin/kestrel-cli" dump --mapper 4 --prg 128K --chr 128K "$work/dump.nes" >"$work/dump.log" 2>&1 \
  || { cat "$work/dump.log" >&2; fail "the packaged kestrel-cli could not dump"; }
cmp <(tail -c +17 "$cart") <(tail -c +17 "$work/dump.nes") || fail "the dump differs from the cartridge"

# The window, in Japanese from the locale alone: its title is translated.
if command -v Xvfb >/dev/null && command -v xprop >/dev/null; then
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  display=
  for _ in $(seq 50); do
    read -r -t 0.2 display <&"$display_fd" && break
  done
  [ -n "$display" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"
  LANG=ja_JP.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= "$root/usr/bin/kestrel" >"$work/window.log" 2>&1 &
  window_pid=$!
  title=
  for _ in $(seq 100); do
    for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
      name=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null || true)
      [[ $name == *Cartlink* ]] && title=$name && break 2
    done
    sleep 0.1
  done
  [ -n "$title" ] || { cat "$work/window.log" >&2; fail "the packaged window did not open"; }
  [[ $title == *"Cartlink 3.0 ビルド"* ]] || fail "the window is not in Japanese: $title"
fi
devsim_stop || fail "the simulator saw protocol errors"
echo "the packages work from $root"
