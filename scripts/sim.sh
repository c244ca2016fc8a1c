#!/usr/bin/env bash
# Sets up a fresh machine, builds and runs the desk-phone simulator.
# Arguments go to the simulator (see --help), for example --root DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
dir=$(scripts/build.sh | tail -n 1)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: the simulator needs one (or run it with QT_QPA_PLATFORM=offscreen and --screenshot FILE)." >&2
    exit 1
fi
exec "$dir/sim/phonebook-sim" "$@"
