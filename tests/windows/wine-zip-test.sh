#!/usr/bin/env bash
# The Windows zip, unpacked into a fresh folder and run from there under
# Wine, against simulated devices shown to Wine as the removable drive G:.
#
#   wine-zip-test.sh cli      kestrel-cli.exe: info, a dump of an MMC3
#                             cartridge, read-ram, write-ram, and a flash
#                             with --verify onto a rewritable board, each
#                             compared byte for byte; two Windows programs
#                             on one device exclude each other
#   wine-zip-test.sh window   under Xvfb, with the qwindows plugin: the
#                             window's widget tests, the main tab's jobs
#                             (win32_window_test.cpp), and kestrel.exe in
#                             English, Chinese and Japanese, each screenshot
#                             checked to be drawn (kept as PNG files in
#                             $KESTREL_WINE_DIR/screens)
#
# Nothing of the build tree is on the programs' path: what they load comes
# from the zip, so a DLL missing from it fails here.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/wine-env.sh"
mode=${1:?cli or window}
zip=$(ls "$KESTREL_WINDOWS_BUILD_DIR"/kestrel-*-windows-x64.zip 2>/dev/null | head -n1 || true)
window_tests="$KESTREL_WINDOWS_BUILD_DIR/tests/windows/windows_window_tests.exe"
wine_require "${zip:-$KESTREL_WINDOWS_BUILD_DIR/kestrel-VERSION-windows-x64.zip}" "$window_tests"
wine_require_prefix
. "$here/../../scripts/devsim-helpers.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrel-wine-zip.XXXXXX")
"$wine_server" -p </dev/null >/dev/null 2>&1
"$wine_loader" wineboot </dev/null >/dev/null 2>&1
xvfb_pid=
finish() {
  devsim_stop || true
  "$wine_server" -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
  ln -sfn "$wine_drives/g" "$WINEPREFIX/dosdevices/g:"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# One Cartlink, as a user has it: the decoy drives that the scan test fills
# are emptied, so that only the simulator on G: is a device.
rm -rf "${wine_drives:?}"/{b,e,f}/*

# Unpacked as a user would, into a folder of its own.
cmake -E chdir "$work" cmake -E tar xf "$zip"
app=$(echo "$work"/kestrel-*-windows-x64)
[ -f "$app/kestrel.exe" ] || fail "no kestrel.exe in $zip"
cd "$work"

# Mounts a simulator with CART (and kestrel-devsim options) on G:.
mount_on_g() {
  devsim_start "$@"
  ln -sfn "$KESTREL_DEVICE_ROOT" "$WINEPREFIX/dosdevices/g:"
}

# Runs a program of the unpacked folder in $work; its output, Windows line
# ends taken off, in $out, its exit status in $status. The device must be
# found by its drive letter, so the Linux environment's root is taken out.
run_windows() {
  status=0
  env -u KESTREL_DEVICE_ROOT "$wine_loader" "$@" </dev/null >"$work/run.out" 2>&1 || status=$?
  out=$(tr -d '\r' <"$work/run.out")
}
cli() {
  run_windows "$app/kestrel-cli.exe" "$@"
  [ "$status" -eq 0 ] || fail "kestrel-cli $*: exit status $status:"$'\n'"$out"
}
expect_line() {
  grep -qxF -- "$1" <<<"$out" || fail "no line '$1' in:"$'\n'"$out"
}
same_rom() {  # the iNES images' contents after their headers
  cmp <(tail -c +17 "$1") <(tail -c +17 "$2") || fail "$1 is not $2 after the header"
}

devsim_make_cart mmc3.nes --mapper 4 --prg 128K --chr 128K --battery --seed 41
devsim_make_cart other.nes --mapper 0 --prg 32K --chr 8K --seed 42
devsim_make_cart before.nes --mapper 0 --prg 32K --chr 8K --seed 43
devsim_make_cart image.nes --mapper 0 --prg 32K --chr 8K --seed 44
# Saves no mistake would produce: 8 KiB out of other cartridges.
tail -c 8192 other.nes >mmc3.sav
tail -c 8192 before.nes >new.sav

if [ "$mode" = cli ]; then
  cp mmc3.sav battery.sav
  mount_on_g mmc3.nes --sav "$work/battery.sav"
  # A synthetic cartridge is in no catalogue: info names the simulator's
  # cartridge and says that it found no row (exit status 4).
  run_windows "$app/kestrel-cli.exe" info
  [ "$status" -eq 4 ] || fail "kestrel-cli info: exit status $status, expected 4:"$'\n'"$out"
  expect_line "Simulated device: mapper 4, PRG 128 KiB, CHR 128 KiB"
  expect_line "Can not auto detect cartridge information."
  cli dump --mapper 4 --prg 128K --chr 128K dump.nes
  same_rom dump.nes mmc3.nes
  cli read-ram --mapper 4 --ram 8K read.sav
  cmp read.sav mmc3.sav || fail "read-ram did not read the battery RAM"
  cli write-ram --mapper 4 --ram 8K new.sav
  cli read-ram --mapper 4 --ram 8K reread.sav
  cmp reread.sav new.sav || fail "read-ram after write-ram did not read what was written"
  devsim_stop
  cmp battery.sav new.sav || fail "the simulator's battery RAM does not hold what write-ram wrote"

  mount_on_g before.nes --board flash-nrom --erase-ms 0
  cli flash --verify image.nes
  cli dump --mapper 0 --prg 32K --chr 8K back.nes
  same_rom back.nes image.nes
  devsim_stop

  # While one Windows program holds the device in a long erase, another is
  # refused at once and the first ends well. Two erases of 8 s leave a
  # second Wine program time enough to start on a loaded machine.
  mount_on_g before.nes --board flash-nrom --erase-ms 8000
  env -u KESTREL_DEVICE_ROOT "$wine_loader" "$app/kestrel-cli.exe" flash image.nes </dev/null >flash.out 2>&1 &
  flash_pid=$!
  for _ in $(seq 600); do
    grep -q '^Start erase' flash.out 2>/dev/null && break
    sleep 0.05
  done
  grep -q '^Start erase' flash.out || fail "the flash did not start its erase: $(cat flash.out)"
  run_windows "$app/kestrel-cli.exe" info
  [ "$status" -ne 0 ] || fail "info ran beside a flash:"$'\n'"$out"
  grep -qF "The device is busy with another operation." <<<"$out" || fail "info was not refused as busy: $out"
  wait "$flash_pid" || fail "the flash beside the refused info failed: $(cat flash.out)"
  devsim_stop
  echo "kestrel-cli.exe from the zip: info, dump, read-ram, write-ram, flash --verify and the lock passed"
  exit 0
fi

[ "$mode" = window ] || fail "unknown mode $mode"
# A display for Wine's X11 driver, and Qt's platform plugin for Windows from
# the zip. The window tests lie beside kestrel.exe, where its DLLs are.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
# Wine passes no QT_* variable of the Linux environment on to Windows
# programs, so the tests' platform (offscreen by default) is chosen on their
# command line.
platform=(-platform windows)
cp "$window_tests" "$(dirname "$window_tests")/Qt5Test.dll" "$app/"
tests="$app/windows_window_tests.exe"

# The widget tests expect no mapper scripts beside them, as on Linux, where
# the panel offers its fixed lists: they run in a copy of the folder without.
cp -r "$app" "$work/without-scripts"
rm -r "$work/without-scripts/mapper"
run_windows "$work/without-scripts/windows_window_tests.exe" "${platform[@]}" --gtest_filter=-MainTabOnWindows.*
[ "$status" -eq 0 ] || fail "the window's widget tests under Wine:"$'\n'"$out"
rm -r "$work/without-scripts"

cp mmc3.sav battery.sav
mount_on_g mmc3.nes --sav "$work/battery.sav"
KESTREL_TEST_FOLDER=$work run_windows "$tests" "${platform[@]}" --gtest_filter=MainTabOnWindows.InfoDumpAndReadRam
[ "$status" -eq 0 ] || fail "Info, Dump and Read RAM from the window:"$'\n'"$out"
devsim_stop
mount_on_g before.nes --board flash-nrom --erase-ms 0
KESTREL_TEST_FOLDER=$work run_windows "$tests" "${platform[@]}" --gtest_filter=MainTabOnWindows.FlashThenDumpBack
[ "$status" -eq 0 ] || fail "FLASH from the window:"$'\n'"$out"
devsim_stop
rm "$tests" "$app/Qt5Test.dll"

# The program itself, as a user starts it, in each language: its window
# must be drawn (a blank or unpainted window has a handful of colours), and
# the Chinese and Japanese texts must find a font (windows_window_tests
# checks the glyphs; the screenshots are kept for a human to look at).
screens="$KESTREL_WINE_DIR/screens"
mkdir -p "$screens"
for language in en zh ja; do
  "$wine_loader" "$app/kestrel.exe" --language "$language" </dev/null >"$work/kestrel-$language.out" 2>&1 &
  kestrel_pid=$!
  shot="$screens/kestrel-$language.png"
  colours=0
  # The first start in a fresh prefix can take seconds; look until drawn.
  for _ in $(seq 60); do
    sleep 1
    kill -0 "$kestrel_pid" 2>/dev/null || fail "kestrel.exe --language $language ended: $(cat "$work/kestrel-$language.out")"
    xwd -root -silent -display "$DISPLAY" | xwdtopnm 2>/dev/null | pnmtopng >"$shot" 2>/dev/null
    colours=$(pngtopnm "$shot" | ppmhist -noheader 2>/dev/null | wc -l)
    [ "$colours" -gt 64 ] && break
  done
  # The next language must not find this window still on the screen.
  "$wine_server" -k 2>/dev/null || true
  wait "$kestrel_pid" 2>/dev/null || true
  "$wine_server" -p </dev/null >/dev/null 2>&1
  [ "$colours" -gt 64 ] || fail "kestrel.exe --language $language: the screen has $colours colours ($shot)"
  echo "kestrel.exe --language $language: $colours colours on the screen, $shot"
done
echo "the window from the zip: widget tests, Info, Dump, Read RAM, FLASH and the three languages passed"
