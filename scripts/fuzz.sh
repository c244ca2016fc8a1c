#!/usr/bin/env bash
# Fuzzes the remote page parser (or the contact file's import) for a
# bounded time: builds the fuzz target with clang, libFuzzer,
# AddressSanitizer and UBSan in build-fuzz/ and runs it over its seeds
# (new finds go to build-fuzz/fuzz-corpus-TARGET).
#
#   scripts/fuzz.sh [SECONDS [TARGET]]   default 60 s and remotepage (or
#                                        contactfile); crashes are kept as
#                                        build-fuzz/crash-* and the script fails
#   JOBS=N scripts/fuzz.sh               builds with N jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
target=${2:-remotepage}
case "$target" in
    remotepage) seeds=../fuzz/corpus ;;
    contactfile) seeds=../fuzz/contactfile-corpus ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
scripts/install-deps.sh --fuzz
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHONEBOOK_FUZZ_INSTRUMENT=ON \
    -DPHONEBOOK_BUILD_TESTS=OFF -DPHONEBOOK_BUILD_BENCHMARKS=OFF >&2
cmake --build "$dir" --target "fuzz_$target" -j"${JOBS:-$(nproc)}" >&2
mkdir -p "$dir/fuzz-corpus-$target"
cd "$dir"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export QT_LOGGING_RULES='phone.*=false'
exec "./fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=204800 -timeout=10 -rss_limit_mb=2048 \
    -dict="../fuzz/$target.dict" "fuzz-corpus-$target" "$seeds"
