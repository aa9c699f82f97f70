#!/usr/bin/env bash
# The shell helpers: a mount that serves the cartridge's $E000 window to dd,
# a clean stop, no mount left behind by a shell killed outright, and a stop
# that fails on protocol errors nobody declared.
set -eEuo pipefail
trap 'echo "failed at line $LINENO: $BASH_COMMAND" >&2; [ -n "${DEVSIM_DIR:-}" ] && cat "$DEVSIM_DIR/devsim.log" >&2' ERR
helpers=$1
export KESTREL_DEVSIM=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/devsim-helpers-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$helpers"

mounted() { awk -v p="$1" '$5 == p { found = 1 } END { exit !found }' /proc/self/mountinfo; }

devsim_make_cart "$work/cart.nes" --mapper 0 --prg 32K --chr 8K
devsim_start "$work/cart.nes"
root=$KESTREL_DEVICE_ROOT
dd if="$root/DUMP.ROM" iflag=direct bs=8192 skip=7 count=1 status=none >"$work/window"
[ "$(stat -c %s "$work/window")" -eq 8192 ]
cmp -n 8192 "$work/window" "$work/cart.nes" 0 $((16 + 0x6000))
devsim_stop
if mounted "$root"; then echo "still mounted after devsim_stop" >&2; exit 1; fi
[ -z "${KESTREL_DEVICE_ROOT:-}" ]

# The EXIT trap a script had before devsim_start still runs, after the stop.
bash -c 'marker=$3; trap "touch \"\$marker\"" EXIT; . "$1"; devsim_start "$2"' \
  _ "$helpers" "$work/cart.nes" "$work/trap-ran"
[ -e "$work/trap-ran" ]

# A shell that dies by SIGKILL runs no trap; the simulator follows it anyway.
bash -c '. "$1"; devsim_start "$2" && echo "$KESTREL_DEVICE_ROOT" >"$3" && kill -9 $BASHPID' \
  _ "$helpers" "$work/cart.nes" "$work/root" || true
root=$(cat "$work/root")
for _ in $(seq 1000); do mounted "$root" || break; sleep 0.01; done
if mounted "$root"; then
  fusermount3 -u -z "$root"
  echo "a killed shell left its mount behind" >&2
  exit 1
fi
rm -rf "$(dirname "$root")"

# A simulator that died on its own: devsim_stop still cleans up under set -e.
devsim_start "$work/cart.nes"
dir=$DEVSIM_DIR
kill -9 "$DEVSIM_PID"
devsim_stop
[ ! -e "$dir" ] && [ -z "${KESTREL_DEVICE_ROOT:-}" ]
# A sector of zeros has no marker: a protocol error. Undeclared, devsim_stop
# reports it and fails, after cleaning up all the same; declared, it passes.
devsim_start "$work/cart.nes"
dir=$DEVSIM_DIR
head -c 512 /dev/zero >"$KESTREL_DEVICE_ROOT/CMD.CMD"
status=0
devsim_stop 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && [ ! -e "$dir" ] && [ -z "${KESTREL_DEVICE_ROOT:-}" ]
grep -q 'protocol errors on the simulated device: 1 seen, 0 expected' "$work/err"
grep -q 'sector 1: marker 0x00, not 0x5A' "$work/err"
devsim_expect_protocol_errors 1
devsim_start "$work/cart.nes"
head -c 512 /dev/zero >"$KESTREL_DEVICE_ROOT/CMD.CMD"
devsim_stop
devsim_expect_protocol_errors 0

# Through the EXIT trap the error fails a script that would have succeeded,
# and leaves the status of one that failed anyway.
for want in 0 3; do
  status=0
  bash -c '. "$1"; devsim_start "$2" && head -c 512 /dev/zero >"$KESTREL_DEVICE_ROOT/CMD.CMD"; exit "$3"' \
    _ "$helpers" "$work/cart.nes" "$want" 2>/dev/null || status=$?
  [ "$status" -eq "$([ "$want" -eq 0 ] && echo 1 || echo "$want")" ]
done
echo ok
