#!/usr/bin/env bash
# Runs a Windows console program under Wine in the test prefix, with its
# exit status: wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
wine_require "$1"
wine_require_prefix
status=0
wine_run "$@" || status=$?
# The server outlives the program by a few seconds; wait for it, so that
# nothing of this test is left running when it ends.
"$wine_server" -w
exit "$status"
