#!/usr/bin/env bash
# Times the window's live solve of tests/data/light.kmr on a real X server (xvfb-run) beside
# `kelmora-cli solve` of the same puzzle, in the same conditions, and prints their ratio.
#   bench/live_solve.sh BUILD_DIR [--busy] [RUNS]
# BUILD_DIR holds kelmora-cli and kelmora_view_bench (a release build with the benchmarks).
# --busy keeps every core busy with other work meanwhile (one spinning process a core). The
# window's time runs from the start command to the final message, every question answered yes;
# the command line's is the whole process. The window's figure is the mean of RUNS solves in
# one window, the command line's the median of RUNS processes (default 5).
set -euo pipefail
build=${1:?usage: bench/live_solve.sh BUILD_DIR [--busy] [RUNS]}
shift
busy=0
if [ "${1:-}" = --busy ]; then
    busy=1
    shift
fi
runs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
puzzle="$root/tests/data/light.kmr"
cli="$build/kelmora-cli"
view_bench="$build/kelmora_view_bench"
for program in "$cli" "$view_bench"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 2; }
done

spinners=()
stop_spinners() {
    for pid in "${spinners[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_spinners EXIT
if ((busy)); then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        spinners+=($!)
    done
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cli_times=()
for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    "$cli" solve "$puzzle" >/dev/null || true
    end=$(date +%s.%N)
    cli_times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')")
done
cli_median=$(printf '%s\n' "${cli_times[@]}" | median)

# One window, the puzzle solved RUNS times over: the mean of the solves alone.
window_ms=$(KELMORA_LIVE_SOLVES=$runs QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$view_bench" --benchmark_filter='^LiveSolve' \
    --benchmark_format=csv 2>/dev/null | awk -F, '/^"LiveSolve/ { print $3 }' | tail -n 1)
window=$(awk -v m="$window_ms" 'BEGIN { printf "%.3f", m / 1000 }')

echo "conditions: $( ((busy)) && echo "every core busy" || echo idle ), $runs runs, $(nproc) cores"
echo "kelmora-cli solve: ${cli_times[*]} s (median $cli_median s)"
echo "window live solve: mean $window s"
awk -v w="$window" -v c="$cli_median" 'BEGIN { printf "ratio: %.1f\n", w / c }'
