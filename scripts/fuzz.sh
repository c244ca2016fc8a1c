#!/usr/bin/env bash
# Fuzzes the remote page parser for a bounded time: builds the fuzz target
# with clang, libFuzzer, AddressSanitizer and UBSan in build-fuzz/ and runs
# it over the seeds in fuzz/corpus (new finds go to build-fuzz/fuzz-corpus).
#
#   scripts/fuzz.sh [SECONDS]     default 60; crashes are kept as
#                                 build-fuzz/crash-* and the script fails
#   JOBS=N scripts/fuzz.sh        builds with N jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
scripts/install-deps.sh --fuzz
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPHONEBOOK_FUZZ_INSTRUMENT=ON \
    -DPHONEBOOK_BUILD_TESTS=OFF -DPHONEBOOK_BUILD_BENCHMARKS=OFF >&2
cmake --build "$dir" --target fuzz_remotepage -j"${JOBS:-$(nproc)}" >&2
mkdir -p "$dir/fuzz-corpus"
cd "$dir"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export QT_LOGGING_RULES='phone.*=false'
exec ./fuzz/fuzz_remotepage -max_total_time="$seconds" -max_len=204800 -timeout=10 -rss_limit_mb=2048 \
    -dict=../fuzz/remotepage.dict fuzz-corpus ../fuzz/corpus
