#!/usr/bin/env bash
# Sets up a fresh machine, builds and runs the desk-phone simulator.
# Arguments go to the simulator (see --help), for example --root DIR.
# Only what had to be built is reported; an up-to-date build prints nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
dir=build
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if [ ! -f "$dir/CMakeCache.txt" ]; then
    echo "Building the simulator in $dir/ (the first build takes a few minutes)..." >&2
    if ! cmake -S . -B "$dir" >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
fi
# The lines of targets that were up to date, and of the checks made on
# every build, are left out.
set +e
cmake --build "$dir" --target phonebook-sim -j"$(nproc)" 2>&1 \
    | grep --line-buffered -v -E 'Built target|Automatic MOC and UIC for target|Consolidate compiler generated|^-- ' >&2
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || exit "$status"

# Without a display the simulator prints its usage (--help) or says so.
exec "$dir/sim/phonebook-sim" "$@"
