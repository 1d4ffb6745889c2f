#!/bin/sh
# Runs a test of the Windows game or the portable Linux one, or, where the build had no library
# sources to build it from, says why it is skipped (CTest's skip status, 77).
# tests/run-if-built.sh BUILD_FOLDER windows|linux COMMAND...
set -eu
skipped=$1/$2-skipped.txt
game=$2
shift 2
if [ -f "$skipped" ]; then
    echo "skipped: the $game game was not built: $(cat "$skipped")"
    exit 77
fi
exec "$@"
