#!/usr/bin/env bash
# kestrel-devsim mount given what it cannot use: a one-line reason and exit
# status 1 (2 for wrong usage) before anything is mounted, never an abort, a
# hang or a read without end.
set -eEuo pipefail
trap 'echo "failed at line $LINENO: $BASH_COMMAND" >&2' ERR
devsim=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/devsim-bad-input-test.XXXXXX")
mkdir "$work/volume"
cleanup() {
  for point in "$work/volume" "$work/plain"; do fusermount3 -u -z "$point" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
"$devsim" make-cart --out "$work/cart.nes" --mapper 4 --prg 32K --chr 8K --battery >/dev/null

# expect STATUS TEXT ARGS...: the mount exits with STATUS and says TEXT on one
# line of stderr. Bounded: a simulator that reads without end is a failure.
expect() {
  local want=$1 text=$2 status=0
  shift 2
  timeout 60 "$devsim" mount "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne "$want" ] || ! grep -q -- "$text" "$work/err" || [ "$(head -c 2000 "$work/err" | grep -c '^kestrel-devsim')" -ne 1 ]; then
    echo "mount $*: exit $status, wanted $want and \"$text\"; stderr:" >&2
    head -c 2000 "$work/err" >&2
    exit 1
  fi
}

# Folders and device nodes where a file belongs.
expect 1 "is a folder" "$work/volume" --cart "$work"
expect 1 "not a regular file" "$work/volume" --cart /dev/zero
expect 1 "not a regular file" "$work/volume" --cart "$work/cart.nes" --sav "$work"
expect 1 "not a regular file" "$work/volume" --cart "$work/cart.nes" --sav /dev/zero

# A .sav that could not be written back at unmount would lose the save: a
# folder that is not there is refused at mount, and a write-back that fails
# all the same makes unmount fail and keeps the RAM beside the counters.
expect 1 "cannot create" "$work/volume" --cart "$work/cart.nes" --sav "$work/absent/game.sav"
mkdir "$work/saves" "$work/logs"
"$devsim" mount "$work/volume" --cart "$work/cart.nes" --sav "$work/saves/game.sav" \
  --stats "$work/logs/stats.json" >/dev/null
rmdir "$work/saves"
status=0
timeout 60 "$devsim" unmount "$work/volume" 2>"$work/err" || status=$?
recovered=$(find "$work/logs" -name 'game.sav.recovered-*')
if [ "$status" -ne 1 ] || [ -z "$recovered" ] || ! grep -q -- "$recovered" "$work/err"; then
  echo "unmount after a failed write-back: exit $status, recovery file '$recovered'; stderr:" >&2
  cat "$work/err" >&2
  exit 1
fi
[ "$(stat -c %s "$recovered")" -eq 8192 ]

# The mount point must be a folder: mounted over a file, the file is out of
# reach until unmount.
echo "keep me" >"$work/plain"
expect 1 "not a folder" "$work/plain" --cart "$work/cart.nes"
[ "$(cat "$work/plain")" = "keep me" ]

# A file that ends before the image its header declares is refused.
head -c 16 "$work/cart.nes" >"$work/short.nes"
expect 1 "does not match its header" "$work/volume" --cart "$work/short.nes"

# A file far larger than any header can declare is judged by its header and
# size, and only the declared image is read: under a memory limit smaller
# than the file, the mount works and says how much was left out.
cp "$work/cart.nes" "$work/huge.nes"
truncate -s 4G "$work/huge.nes"
ignored=$((4 * 1024 * 1024 * 1024 - $(stat -c %s "$work/cart.nes")))
mount_huge() {
  timeout 60 "$devsim" mount "$work/volume" --cart "$work/huge.nes" >/dev/null 2>"$work/err"
}
# AddressSanitizer (the sanitizer build) cannot run with its address space
# limited; its allocator's own limit does the same job there.
if grep -q __asan_init "$devsim"; then
  (export ASAN_OPTIONS="${ASAN_OPTIONS:-}:max_allocation_size_mb=1000" && mount_huge)
else
  (ulimit -v 1000000 && mount_huge)
fi
"$devsim" unmount "$work/volume"
grep -q "holds $ignored bytes after the image its header declares; they are ignored" "$work/err" \
  || { cat "$work/err" >&2; exit 1; }
rm -f "$work/huge.nes"

# Numbers that do not fit are wrong usage, not a wrapped or saturated value
# (a size that wraps to 32K once multiplied too).
for option in "--erase-ms 4294967296" "--fail-writes 18446744073709551616" \
  "--fail-writes 18446744073709551615-18446744073709551616" "--vanish-after 18446744073709551616" \
  "--fault-seed 99999999999999999999" "--fail-firmware-blocks 18446744073709551617"; do
  # shellcheck disable=SC2086
  expect 2 "${option%% *}" "$work/volume" --cart "$work/cart.nes" $option
done
status=0
"$devsim" make-cart --out "$work/big.nes" --prg 18014398509482016K --chr 8K >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] && [ ! -e "$work/big.nes" ]
echo ok
