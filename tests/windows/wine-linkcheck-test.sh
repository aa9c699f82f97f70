#!/usr/bin/env bash
# kestrel-linkcheck.exe under Wine finds the device by its drive letter and
# dumps an NROM cartridge from a mounted simulator, byte for byte as the
# Linux build does (kestrel-linkcheck and kestrel-cli dump through mapper 0's
# script), and every batch it sends reaches the simulator as well-formed
# sectors.
#
# The drive letters (wine-prefix.sh): B: removable, E: fixed, F: removable,
# G: removable. Here B: and E: get device files of their own (a static
# device: version, marker block and a DUMP.ROM of a known cartridge), F: a
# marker file that ends before the marker block, G: the simulator.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/wine-env.sh"
windows_linkcheck="$KESTREL_WINDOWS_BUILD_DIR/linkcheck/kestrel-linkcheck.exe"
wine_require "$windows_linkcheck"
wine_require_prefix
linux_build=${KESTREL_BUILD_DIR:?}
linux_linkcheck="$linux_build/linkcheck/kestrel-linkcheck"
cli="$linux_build/cli/kestrel-cli"
. "$here/../../scripts/devsim-helpers.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrel-wine.XXXXXX")
# One Wine server and its services for all runs: a server of its own for
# each would start them anew every time, which takes seconds. The services
# live as long as the server and keep the output they were started with, so
# they start here with none.
"$wine_server" -p </dev/null >/dev/null 2>&1
"$wine_loader" wineboot </dev/null >/dev/null 2>&1
finish() {
  "$wine_server" -k 2>/dev/null || true
  rm -rf "$work"
  ln -sfn "$wine_drives/g" "$WINEPREFIX/dosdevices/g:"
}
trap finish EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# LENGTH bytes at OFFSET of FILE. (No `head` in a pipe: the writer before it
# could die of SIGPIPE, which pipefail makes a failure.)
bytes_of() {
  dd if="$1" iflag=skip_bytes,count_bytes skip="$2" count="$3" bs=65536 status=none
}

# The CRC-32 of LENGTH bytes at OFFSET of FILE, in capitals: gzip's trailer
# carries it, little-endian, in the last 8 bytes but 4.
crc32_of() {
  bytes_of "$1" "$2" "$3" | gzip -c >"$work/crc.gz"
  bytes_of "$work/crc.gz" $(($(stat -c %s "$work/crc.gz") - 8)) 4 | od -An -tx4 | tr -d ' \n' | tr a-f A-F
}

# A device volume that is plain files: the version at 0x2000 and a marker
# block of K-DRIVER.DMP, and DUMP.ROM with the cartridge's CHR at PPU 0 and
# its 32 KiB of PRG at CPU 0x8000.  static_volume DIR VERSION CART.nes
static_volume() {
  local dir=$1 version=$2 cart=$3
  rm -rf "${dir:?}"/*
  truncate -s $((0x8400)) "$dir/K-DRIVER.DMP"
  printf %s "$version" | dd of="$dir/K-DRIVER.DMP" bs=1 seek=$((0x2000)) conv=notrunc status=none
  bytes_of "$cart" $((16 + 32768)) 8192 >"$dir/DUMP.ROM"
  truncate -s $((0x8000)) "$dir/DUMP.ROM"
  bytes_of "$cart" 16 32768 >>"$dir/DUMP.ROM"
}

# Runs the Windows program with the hint; its output (Windows line ends
# taken off) in $out, its exit status in $status. The Linux environment
# reaches Windows programs under Wine, so KESTREL_DEVICE_ROOT is taken out:
# the device must be found by its drive letter.
# The program runs in the folder $windows_folder (by default this test's).
run_windows() {
  status=0
  (cd "${windows_folder:-$work}" &&
    env -u KESTREL_DEVICE_ROOT "$wine_loader" "$windows_linkcheck" --hint "$@") </dev/null >"$work/windows.out" 2>&1 ||
    status=$?
  out=$(tr -d '\r' <"$work/windows.out")
}

expect_line() {
  grep -qxF -- "$1" <<<"$out" || fail "no line '$1' in:"$'\n'"$out"
}

devsim_make_cart static-b.nes --mapper 0 --prg 32K --chr 8K --seed 71
devsim_make_cart static-e.nes --mapper 0 --prg 32K --chr 8K --seed 72
static_volume "$wine_drives/b" NES_PCB02_FW301 static-b.nes
static_volume "$wine_drives/e" NES_PCB02_FW300 static-e.nes
mkdir "$wine_drives/b/empty"
rm -rf "${wine_drives:?}/f"/*
truncate -s $((0x8000)) "$wine_drives/f/K-DRIVER.DMP"  # ends where the marker block would start

# One simulated NROM cartridge per layout: PRG, CHR, mirroring, seed.
layouts=("32K 8K v 3" "16K 8K h 4")
for layout in "${layouts[@]}"; do
  read -r prg chr mirroring seed <<<"$layout"
  prg_bytes=$((${prg%K} * 1024))
  cart="nrom-$prg.nes"
  devsim_make_cart "$cart" --mapper 0 --prg "$prg" --chr "$chr" --mirroring "$mirroring" --seed "$seed"
  devsim_start "$cart"
  mount=$KESTREL_DEVICE_ROOT
  ln -sfn "$mount" "$WINEPREFIX/dosdevices/g:"
  expected_crc=$(crc32_of "$cart" $((16 + prg_bytes - 8192)) 8192)
  sent_inits=0

  if [ "$prg" = 32K ]; then
    # The scan, hint by hint. B: is the first removable drive with a
    # marker; E: is fixed and F:'s marker is too short, so from E on the
    # simulator on G: is the device. The first run starts in B:\empty, where
    # a file name without the backslash after "B:" would be looked for.
    windows_folder="$wine_drives/b/empty" run_windows NES
    [ "$status" -eq 0 ] || fail "hint NES: exit status $status: $out"
    expect_line "Device: B:"
    expect_line "Version: NES_PCB02_FW301"
    expect_line "CRC-32 of \$E000-\$FFFF: $(crc32_of static-b.nes $((16 + 32768 - 8192)) 8192)"
    grep -q '^Simulated' <<<"$out" && fail "B: is no simulator: $out"

    run_windows e
    [ "$status" -eq 0 ] || fail "hint e: exit status $status: $out"
    expect_line "Device: G:"
    expect_line "Version: NES_PCB02_FW302"
    expect_line "CRC-32 of \$E000-\$FFFF: $expected_crc"
    sent_inits=$((sent_inits + 1))

    # Without B:'s marker file the scan from A passes B:, the fixed E: and
    # the short F:, and stops at G:.
    mv "$wine_drives/b/K-DRIVER.DMP" "$work/b-marker"
    run_windows NES
    mv "$work/b-marker" "$wine_drives/b/K-DRIVER.DMP"
    [ "$status" -eq 0 ] || fail "hint NES without B: exit status $status: $out"
    expect_line "Device: G:"
    sent_inits=$((sent_inits + 1))

    # From H on there is no removable drive.
    run_windows h
    [ "$status" -eq 3 ] || fail "hint h: exit status $status, expected 3: $out"
    expect_line "Can not found Cartlink."
  fi

  run_windows e --dump windows.nes --prg "$prg" --chr "$chr" --mirroring "$mirroring"
  [ "$status" -eq 0 ] || fail "dump of $cart: exit status $status: $out"
  expect_line "Device: G:"
  expect_line "CRC-32 of \$E000-\$FFFF: $expected_crc"
  sent_inits=$((sent_inits + 1))

  # Every batch from Windows was taken as well-formed sectors: each
  # device_init arrived and passed the marker and CRC check (the protocol
  # error count is checked at devsim_stop, for the Linux runs too).
  grep -q "\"0E01\": $sent_inits[,}]" "$DEVSIM_DIR/stats.json" ||
    fail "the simulator did not count $sent_inits device_init sectors: $(cat "$DEVSIM_DIR/stats.json")"

  "$linux_linkcheck" --dump linux.nes --prg "$prg" --chr "$chr" --mirroring "$mirroring" >linux.out
  grep -qxF "CRC-32 of \$E000-\$FFFF: $expected_crc" linux.out || fail "Linux: $(cat linux.out)"
  "$cli" dump --mapper 0 --prg "$prg" --chr "$chr" --mirroring "$mirroring" cli.nes >/dev/null
  devsim_stop

  cmp windows.nes linux.nes || fail "$cart: the Windows and the Linux kestrel-linkcheck dumps differ"
  cmp windows.nes cli.nes || fail "$cart: the Windows dump differs from kestrel-cli dump's"
  cmp <(tail -c +17 windows.nes) <(tail -c +17 "$cart") || fail "$cart: the dump is not the cartridge"
  rm -f windows.nes linux.nes cli.nes
done
echo "Windows (under $("$wine_loader" --version)) and Linux dumps agree"
