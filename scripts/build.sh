#!/usr/bin/env bash
# Configures and builds the project into build/ (after scripts/deps.sh).
#
#   scripts/build.sh               everything: programs, tests, benchmarks
#   scripts/build.sh TARGET...     only these targets and what they need
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KESTREL_BUILD_DIR:-$top/build}"
# One job more than cores keeps them busy while another job waits on the disk
# or the linker.
jobs=$(($(nproc 2>/dev/null || echo 2) + 1))
# Optimised, with line tables only: a backtrace still names file and line,
# and the build takes a fifth less time than with full debug information.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j "$jobs" "${targets[@]}"
