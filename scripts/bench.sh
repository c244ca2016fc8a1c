#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs each of them
# twice: once for the times, once under callgrind for the instructions of
# every path and its floor. Prints one table per program: each comparison's
# path and floor times and ratio, their instruction counts and ratio, and
# the target ratio (bench/README.md). Instruction counts do not depend on
# what else runs on the machine; times do.
#
#   scripts/bench.sh                    all programs
#   scripts/bench.sh bench_remotepage   only these
#   BENCH_FILTER=BM_Entries scripts/bench.sh bench_remotepage
#   BENCH_NO_TIMES=1 ...                instruction counts only
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --bench
dir=build-bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DPHONEBOOK_BUILD_TESTS=OFF -DPHONEBOOK_BUILD_FUZZERS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" >/dev/null

programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(bench_contactfile bench_remotepage bench_phonebook bench_remotedialog bench_simstartup)
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
filter=()
[ -n "${BENCH_FILTER:-}" ] && filter=(--benchmark_filter="$BENCH_FILTER")

for program in "${programs[@]}"; do
    exe="$dir/bench/$program"
    # The summary each program prints last: name, path us, floor us, ratio,
    # target ("-" where there is none).
    summary() { awk '/^comparison /{s=1; next} s && /^BM_/ {print $1, $2, $3, $4, $5}' "$1"; }
    : >"$work/times"
    if [ -z "${BENCH_NO_TIMES:-}" ]; then
        "$exe" --benchmark_color=false "${filter[@]}" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
        summary "$work/out" >"$work/times"
    fi
    rm -f "$work"/cg.*
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/cg.%p" --log-file="$work/vg.log" \
        "$exe" --benchmark_repetitions=1 --benchmark_color=false "${filter[@]}" >"$work/cgout" 2>&1 \
        || { cat "$work/cgout"; exit 1; }
    summary "$work/cgout" >"$work/targets"
    # Each dump: "desc: Trigger: Client Request: NAME/SIDE runs=N" and its
    # total instructions.
    for f in "$work"/cg.*; do
        awk '/^desc: Trigger: Client Request:/ {split($5, a, "/"); name=a[1]; side=a[2]; sub("runs=", "", $6); runs=$6}
             /^(summary|totals):/ {total=$2}
             END {if (name != "") printf "%s %s %.0f\n", name, side, total / runs}' "$f"
    done >"$work/counts"
    if [ "$program" = bench_simstartup ]; then
        # Its sides are processes of their own: each counted whole.
        whole() { valgrind --tool=callgrind --callgrind-out-file="$work/whole" --log-file="$work/vg.log" "$@" >/dev/null 2>&1 \
                      && awk '/^(summary|totals):/ {print $2; exit}' "$work/whole"; }
        "$dir/sim/phonebook-sim" --root "$work/simroot" --quit-at-first-frame >/dev/null 2>&1
        echo "BM_StartToFirstFrame path $(whole "$dir/sim/phonebook-sim" --root "$work/simroot" --quit-at-first-frame)"
        bare=$(whole "$dir/bench/bench_bare_window")
        echo "BM_StartToFirstFrame floor $bare"
        echo "BM_FirstStartToFirstFrame path $(whole "$dir/sim/phonebook-sim" --root "$work/newroot" --quit-at-first-frame)"
        echo "BM_FirstStartToFirstFrame floor $bare"
    fi >>"$work/counts"
    echo "== $program"
    awk 'FILENAME == ARGV[1] { ir[$1 " " $2] = $3; next }
         FILENAME == ARGV[2] { order[++n] = $1; target[$1] = $5; next }
         { times[$1] = $2 " " $3 " " $4 }
         END {
             printf "%-28s %10s %10s %6s %14s %14s %6s %7s\n", "comparison", "path us", "floor us", "ratio",
                    "path Ir", "floor Ir", "ratio", "target"
             for (i = 1; i <= n; i++) {
                 c = order[i]; p = ir[c " path"]; f = ir[c " floor"]
                 t = "- - -"
                 if (c in times) t = times[c]
                 split(t, tt, " ")
                 r = 0
                 if (f > 0) r = p / f
                 printf "%-28s %10s %10s %6s %14d %14d %6.2f %7s\n", c, tt[1], tt[2], tt[3], p, f, r, target[c]
             }
         }' "$work/counts" "$work/targets" "$work/times"
    grep '^memory:' "$work/out" 2>/dev/null || true
done
