#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that everything a user
# needs is there, and dumps a simulated cartridge with the installed programs
# alone: no build tree on the way, the scripts found in the data folder.
set -euo pipefail
build=$1
top=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrel-install.XXXXXX")
# devsim_start keeps this trap and runs it after stopping the simulator.
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The build as scripts/run makes it: only its targets. It has no man pages
# (the install writes them from the programs) and must bring the translation
# catalogues the install takes, so both are removed and that build is redone.
rm -f "$build/cli/kestrel-cli.1"* "$build/sim/kestrel-devsim.1"* "$build"/translations/*.qm
. "$top/scripts/run-targets.sh"
run_targets=()
for target in "${KESTREL_RUN_TARGETS[@]}"; do
  run_targets+=(--target "$target")
done
cmake --build "$build" "${run_targets[@]}" >"$work/build.log" 2>&1 \
  || { cat "$work/build.log" >&2; fail "the build of scripts/run's targets failed"; }
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

for file in \
  bin/kestrel bin/kestrel-cli libexec/kestrel/kestrel-devsim \
  share/metainfo/kestrel.metainfo.xml share/doc/kestrel/copyright \
  share/kestrel/mapper/0.nut share/kestrel/mapper/4.nut share/kestrel/mapper/lib/sizes.nut \
  share/kestrel/translations/kit3_chs.qm share/kestrel/translations/kit3_jpn.qm \
  share/man/man1/kestrel.1.gz share/man/man1/kestrel-cli.1.gz share/man/man1/kestrel-devsim.1.gz \
  share/applications/kestrel.desktop \
  share/icons/hicolor/48x48/apps/kestrel.png \
  share/doc/kestrel/README.md share/doc/kestrel/cli.md share/doc/kestrel/simulator.md \
  share/doc/kestrel/LICENSE share/doc/kestrel/data/README.md \
  share/doc/kestrel/data/cartridges-crc-list.ORIGIN; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for program in bin/kestrel bin/kestrel-cli libexec/kestrel/kestrel-devsim; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done
# The simulator is a tool for trying and testing, not a program of the PATH.
[ ! -e "$prefix/bin/kestrel-devsim" ] || fail "kestrel-devsim is installed into bin/"
# A catalogue beside the executable switches the window's language, so none
# may be installed there.
if compgen -G "$prefix/bin/*.qm" >/dev/null; then
  fail "a translation catalogue is installed beside the executable"
fi
[ ! -e "$prefix/bin/mapper" ] || fail "the mapper scripts belong in the data folder, not beside the executable"
# The man pages are the programs' own help.
zgrep -q read-ram "$prefix/share/man/man1/kestrel-cli.1.gz" || fail "kestrel-cli.1 lacks the commands"
zgrep -q make-cart "$prefix/share/man/man1/kestrel-devsim.1.gz" || fail "kestrel-devsim.1 lacks the commands"
# The overview's commands are a list, one entry each, not a paragraph.
for command in catalog dump flash hash info probe read-ram scripts update write-ram; do
  zgrep -qx "\.B $command" "$prefix/share/man/man1/kestrel-cli.1.gz" || fail "kestrel-cli.1 lists no entry for $command"
done
if command -v man >/dev/null; then
  man -l "$prefix/share/man/man1/kestrel.1.gz" >/dev/null 2>&1 || fail "kestrel.1 does not format"
fi

cli="$prefix/bin/kestrel-cli"
"$cli" --version | grep -q '^kestrel-cli' || fail "installed kestrel-cli --version"
"$cli" --version | grep -q 'GPL-3.0-or-later' || fail "installed kestrel-cli --version names no licence"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$prefix/share/doc/kestrel/LICENSE" || fail "LICENSE is not the licence"
"$cli" scripts >"$work/scripts.txt" || fail "installed kestrel-cli finds no mapper scripts"
grep -q "$prefix/share/kestrel/mapper" "$work/scripts.txt" \
  || { cat "$work/scripts.txt" >&2; fail "scripts are not taken from the data folder"; }

# A dump of a simulated MMC3 cartridge with the installed programs only.
export KESTREL_DEVSIM="$prefix/libexec/kestrel/kestrel-devsim"
. "$top/scripts/devsim-helpers.sh"
cart="$work/cart.nes"
devsim_make_cart "$cart" --mapper 4 --prg 128K --chr 128K >/dev/null
devsim_start "$cart" || fail "the installed simulator did not mount"
"$cli" probe | grep -q '^Simulated: yes' || fail "probe does not say the device is simulated"
"$cli" dump --mapper 4 --prg 128K --chr 128K "$work/dump.nes" >"$work/dump.log" 2>&1 \
  || { cat "$work/dump.log" >&2; fail "the installed kestrel-cli could not dump"; }
cmp <(tail -c +17 "$cart") <(tail -c +17 "$work/dump.nes") || fail "the dump differs from the cartridge"
devsim_stop || fail "the simulator saw protocol errors"
echo "installed programs work from $prefix"
