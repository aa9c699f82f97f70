# Shell helpers for a simulated device (source this file, do not run it).
#
#   . scripts/devsim-helpers.sh
#   devsim_make_cart "$dir/demo.nes" --mapper 0 --prg 32K --chr 8K
#   devsim_start "$dir/demo.nes" [kestrel-devsim mount options...]
#   ... KESTREL_DEVICE_ROOT now names the mounted volume ...
#   devsim_stop        # also runs by itself when the shell exits
#
# devsim_stop fails (status 1, the simulator's report on stderr) when the
# simulated device saw protocol errors: a sector the host framed or filled
# wrongly. A script that sends such sectors on purpose declares how many each
# mount will see with `devsim_expect_protocol_errors N` (0 again to undo).
# Through the EXIT trap, a script that would have succeeded then exits 1.
#
# The simulator runs in the foreground of a background job with
# --exit-with-parent: if this shell dies, even by SIGKILL, the simulator gets
# SIGTERM and unmounts. devsim_start sets an EXIT trap that calls devsim_stop
# and then the EXIT trap the caller had set before it (from a function: the
# command sees the script's variables, not its positional parameters); a trap
# the caller sets after devsim_start replaces both and must call devsim_stop
# itself.
#
# KESTREL_DEVSIM names the kestrel-devsim executable; by default the one in
# ${KESTREL_BUILD_DIR:-<project>/build}/sim.

_devsim_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DEVSIM_PID=
DEVSIM_DIR=
_devsim_expected_errors=0
_devsim_caller_exit_trap=

devsim_bin() {
  echo "${KESTREL_DEVSIM:-${KESTREL_BUILD_DIR:-$_devsim_top/build}/sim/kestrel-devsim}"
}

devsim_make_cart() {
  local out=$1
  shift
  "$(devsim_bin)" make-cart "$@" --out "$out"
}

devsim_expect_protocol_errors() {
  _devsim_expected_errors=$1
}

# The count as the simulator left it in its counters: final after a clean
# end, up to its last batch when it died; nothing when it never served.
_devsim_protocol_errors() {
  sed -n 's/^ *"protocol_errors": *\([0-9]*\).*/\1/p' "$1/stats.json" 2>/dev/null || true
}

_devsim_check_protocol_errors() {
  local seen
  seen=$(_devsim_protocol_errors "$1")
  if [ -z "$seen" ] || [ "$seen" -eq "$_devsim_expected_errors" ]; then
    return 0
  fi
  echo "devsim_stop: protocol errors on the simulated device: $seen seen, $_devsim_expected_errors expected" >&2
  grep -h 'protocol error' "$1/devsim.log" >&2 ||
    sed -n 's/^ *"first_protocol_error": *//p' "$1/stats.json" >&2
  return 1
}

_devsim_is_mounted() {
  awk -v p="$1" '$5 == p { found = 1 } END { exit !found }' /proc/self/mountinfo
}

devsim_start() {
  local cart=$1
  shift
  if [ -n "$DEVSIM_PID" ]; then
    echo "devsim_start: a simulated device is already running" >&2
    return 1
  fi
  DEVSIM_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kestrel-devsim.XXXXXX") || return 1
  DEVSIM_DIR=$(cd "$DEVSIM_DIR" && pwd -P)
  mkdir "$DEVSIM_DIR/volume"
  _devsim_keep_caller_exit_trap
  trap _devsim_on_exit EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  "$(devsim_bin)" mount "$DEVSIM_DIR/volume" --cart "$cart" --foreground --exit-with-parent \
    --stats "$DEVSIM_DIR/stats.json" "$@" >"$DEVSIM_DIR/devsim.log" 2>&1 &
  DEVSIM_PID=$!
  local tries=0
  until _devsim_is_mounted "$DEVSIM_DIR/volume"; do
    if ! kill -0 "$DEVSIM_PID" 2>/dev/null || [ "$tries" -ge 2000 ]; then
      echo "devsim_start: the simulated device did not mount:" >&2
      cat "$DEVSIM_DIR/devsim.log" >&2
      devsim_stop
      return 1
    fi
    tries=$((tries + 1))
    sleep 0.01
  done
  export KESTREL_DEVICE_ROOT="$DEVSIM_DIR/volume"
}

# A script that was going to succeed fails when devsim_stop does; one that
# was failing keeps its own status.
_devsim_on_exit() {
  local status=$?
  devsim_stop || { [ "$status" -ne 0 ] || status=1; }
  [ -z "$_devsim_caller_exit_trap" ] || eval "$_devsim_caller_exit_trap"
  exit "$status"
}

# The command of the EXIT trap in place before ours (`trap -p` prints it as
# trap -- 'COMMAND' EXIT). A second start finds its own trap and keeps the
# command it found the first time.
_devsim_keep_caller_exit_trap() {
  local current
  current=$(trap -p EXIT)
  case "$current" in
    *_devsim_on_exit*) ;;
    "") _devsim_caller_exit_trap= ;;
    *)
      eval "set -- $current"
      _devsim_caller_exit_trap=$3
      ;;
  esac
}

# Unmounts, waits until the simulator has written its files, removes the
# temporary folder. Safe to call when nothing runs, and under `set -e` also
# when the simulator has already died: every step is tried. Status 1 when the
# device saw protocol errors other than those declared, after all of that.
devsim_stop() {
  local status=0
  if [ -n "$DEVSIM_PID" ]; then
    kill -TERM "$DEVSIM_PID" 2>/dev/null || true
    wait "$DEVSIM_PID" 2>/dev/null || true
    DEVSIM_PID=
  fi
  if [ -n "$DEVSIM_DIR" ]; then
    _devsim_check_protocol_errors "$DEVSIM_DIR" || status=1
    if _devsim_is_mounted "$DEVSIM_DIR/volume"; then
      fusermount3 -u -z "$DEVSIM_DIR/volume" 2>/dev/null || true
    fi
    _devsim_is_mounted "$DEVSIM_DIR/volume" || rm -rf "$DEVSIM_DIR"
    DEVSIM_DIR=
  fi
  unset KESTREL_DEVICE_ROOT
  return "$status"
}
