# Shell helpers for a simulated device (source this file, do not run it).
#
#   . scripts/devsim-helpers.sh
#   devsim_make_cart "$dir/demo.nes" --mapper 0 --prg 32K --chr 8K
#   devsim_start "$dir/demo.nes" [kestrel-devsim mount options...]
#   ... KESTREL_DEVICE_ROOT now names the mounted volume ...
#   devsim_stop        # also runs by itself when the shell exits
#
# The simulator runs in the foreground of a background job with
# --exit-with-parent: if this shell dies, even by SIGKILL, the simulator gets
# SIGTERM and unmounts. devsim_start sets an EXIT trap that calls devsim_stop;
# a caller with its own EXIT trap must call devsim_stop from it.
#
# KESTREL_DEVSIM names the kestrel-devsim executable; by default the one in
# ${KESTREL_BUILD_DIR:-<project>/build}/sim.

_devsim_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DEVSIM_PID=
DEVSIM_DIR=

devsim_bin() {
  echo "${KESTREL_DEVSIM:-${KESTREL_BUILD_DIR:-$_devsim_top/build}/sim/kestrel-devsim}"
}

devsim_make_cart() {
  local out=$1
  shift
  "$(devsim_bin)" make-cart "$@" --out "$out"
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
  trap devsim_stop EXIT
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

# Unmounts, waits until the simulator has written its files, removes the
# temporary folder. Safe to call when nothing runs, and under `set -e` also
# when the simulator has already died: every step is tried.
devsim_stop() {
  if [ -n "$DEVSIM_PID" ]; then
    kill -TERM "$DEVSIM_PID" 2>/dev/null || true
    wait "$DEVSIM_PID" 2>/dev/null || true
    DEVSIM_PID=
  fi
  if [ -n "$DEVSIM_DIR" ]; then
    if _devsim_is_mounted "$DEVSIM_DIR/volume"; then
      fusermount3 -u -z "$DEVSIM_DIR/volume" 2>/dev/null || true
    fi
    _devsim_is_mounted "$DEVSIM_DIR/volume" || rm -rf "$DEVSIM_DIR"
    DEVSIM_DIR=
  fi
  unset KESTREL_DEVICE_ROOT
}
