#!/usr/bin/env bash
# The checked run: builds everything with clang, AddressSanitizer (with
# LeakSanitizer) and UndefinedBehaviorSanitizer into build-sanitize/ (or
# $KESTREL_SANITIZE_BUILD_DIR), runs the whole test suite there, then each
# fuzz target for $KESTREL_FUZZ_SECONDS seconds (25 by default). Any report
# of a sanitizer fails the test that caused it. scripts/test calls this with
# --sanitize and in CI; it expects scripts/deps.sh to have run.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KESTREL_SANITIZE_BUILD_DIR:-$top/build-sanitize}"
jobs=$(nproc 2>/dev/null || echo 2)

stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

# -O1 with line tables only builds faster than -O2 with full debug
# information, and reports still name file and line. No benchmarks: their
# timings mean nothing under the sanitizers.
configure_and_build() {
  cmake -S "$top" -B "$build" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DKESTREL_SANITIZE=ON -DKESTREL_FUZZ=ON -DKESTREL_BENCH=OFF \
    -DKESTREL_FUZZ_SECONDS="${KESTREL_FUZZ_SECONDS:-25}" >/dev/null
  cmake --build "$build" -j "$((jobs + 1))"  # one more: a job waiting on the disk or linker
}

# Most tests wait on a simulated device rather than a core: twice as many run
# at once as there are cores. The fuzz runs come last and on their own, all
# at once: each is bounded by its time, not by a core, and together they end
# in the time of one.
run_tests() {
  (cd "$build" && ctest --output-on-failure "$@")
}

stage "sanitizer build" configure_and_build
stage "sanitizer test suite" run_tests -j "$((2 * jobs))" -LE fuzz
stage "fuzz targets" run_tests -j 16 -L fuzz
