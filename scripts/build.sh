#!/usr/bin/env bash
# Configures and builds the project. With --sanitize the build goes to
# build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer. With
# --external-host only the module is built, in build-external/, against the
# host/ declarations alone, as for a phone whose GUI host provides them.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=()
case "${1:-}" in
    --sanitize)
        dir=build-sanitize
        flags+=(-DPHONEBOOK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
        ;;
    --external-host)
        dir=build-external
        flags+=(-DPHONEBOOK_HOST=external)
        ;;
esac
cmake -S . -B "$dir" "${flags[@]}" >&2
cmake --build "$dir" -j"$(nproc)" >&2
echo "$dir"
