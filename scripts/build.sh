#!/usr/bin/env bash
# Configures and builds the project into build/ (after scripts/deps.sh).
#
#   scripts/build.sh               everything: programs, tests, benchmarks
#   scripts/build.sh TARGET...     only these targets and what they need
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KESTREL_BUILD_DIR:-$top/build}"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j "$jobs" "${targets[@]}"
