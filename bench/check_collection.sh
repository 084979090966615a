#!/usr/bin/env bash
# Whole-process timing of `kelmora-cli check` over the public puzzle collection in
# bench/collection (see its README.md for the sources).
#
#   bench/check_collection.sh CLI_PATH [--chain] [--runs N] [--dir DIR] [--engine E]
#
# Every puzzle is checked once untimed (to warm the page cache and to read the verdict),
# then N times (default 5) with `check --json --timeout 10`; the wall time of each run
# is the time from starting the process to its exit, and a puzzle's figure is the median
# of its runs. The table is sorted by time and followed by the median over the
# collection, the 90th percentile, the slowest puzzle and how many puzzles take longer
# than 0.06 s and 0.5 s. With --chain the same is done for `kelmora-cli solve`, the
# analysis chain, so that the two can be compared. --engine passes `--engine E` to the check
# (auto, search or sat); the table shows the conflicts of the SAT back end. Last, the whole
# collection is checked in one process with --jobs 1 and --jobs 2, and both wall times printed.
#
# Plain bash, awk and sort: nothing beyond a fresh Debian 12.
set -u
export LC_ALL=C

usage() {
    echo "usage: $0 CLI_PATH [--chain] [--runs N] [--dir DIR] [--engine E]" >&2
    exit 2
}

[ $# -ge 1 ] || usage
cli=$1
shift
chain=0
engine_args=()
runs=5
dir=$(cd "$(dirname "$0")" && pwd)/collection
while [ $# -gt 0 ]; do
    case $1 in
    --chain) chain=1 ;;
    --runs)
        [ $# -ge 2 ] || usage
        runs=$2
        shift
        ;;
    --dir)
        [ $# -ge 2 ] || usage
        dir=$2
        shift
        ;;
    --engine)
        [ $# -ge 2 ] || usage
        engine_args=(--engine "$2")
        shift
        ;;
    *) usage ;;
    esac
    shift
done
case $runs in '' | *[!0-9]* | 0) usage ;; esac
[ -x "$cli" ] || { echo "$0: $cli is not an executable" >&2; exit 2; }
# Absolute, as the whole-collection runs start it from inside the collection.
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
[ -d "$dir" ] || { echo "$0: no collection at $dir" >&2; exit 2; }

# The chain has no time limit of its own; it gets the same 10 s as the check.
chain_limit=10
check_timeout=10

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t puzzles < <(cd "$dir" && find . -type f \( -name '*.non' -o -name '*.xml' \
    -o -name '*.g' -o -name '*.kmr' \) | sed 's|^\./||' | sort)
[ ${#puzzles[@]} -gt 0 ] || { echo "$0: no puzzles in $dir" >&2; exit 2; }

# Microseconds between two readings of bash's own clock, EPOCHREALTIME, which costs no
# process of its own.
elapsed_us() {
    local a=$1 b=$2
    echo $(((${b%.*} - ${a%.*}) * 1000000 + 10#${b#*.} - 10#${a#*.}))
}

# Runs the command of MODE on FILE once and leaves its output in $work/out; prints the
# wall time in microseconds, the exit code and, for the check, the seconds it reports for its
# own work (the rest of the wall time is starting, reading and printing).
run_once() {
    local mode=$1 file=$2 start end rc engine=-
    start=$EPOCHREALTIME
    if [ "$mode" = check ]; then
        "$cli" check --json --timeout "$check_timeout" "${engine_args[@]}" "$file" \
            >"$work/out" 2>"$work/err"
    else
        timeout "$chain_limit" "$cli" solve "$file" >"$work/out" 2>"$work/err"
    fi
    rc=$?
    end=$EPOCHREALTIME
    if [ "$mode" = check ]; then
        engine=$(sed -n 's/.*"seconds": \([0-9.]*\).*/\1/p' "$work/out")
    fi
    echo "$(elapsed_us "$start" "$end") $rc ${engine:--}"
}

# The median of the numbers in FILE, one a line; "-" when it holds none.
median_of() {
    sort -g "$1" | awk '{ v[NR] = $1 } END {
        if (NR == 0) print "-"
        else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Verdict, grade and SAT conflicts of the last run in $work/out, from its exit code RC.
describe() {
    local mode=$1 rc=$2 verdict grade conflicts=-
    if [ "$rc" -eq 3 ]; then
        echo "unreadable - -"
        return
    fi
    if [ "$mode" = check ]; then
        verdict=$(sed -n 's/.*"verdict": "\([a-z]*\)".*/\1/p' "$work/out")
        grade=$(sed -n 's/.*"grade": "\([a-z]*\)".*/\1/p' "$work/out")
        conflicts=$(sed -n 's/.*"conflicts": \([0-9]*\).*/\1/p' "$work/out")
    else
        case $rc in
        0) verdict=solved ;;
        1) verdict=unfinished ;;
        2) verdict=contradiction ;;
        124) verdict=killed ;;
        *) verdict="exit-$rc" ;;
        esac
        grade=$(sed -n 's/^phase \([0-9]*\)$/phase-\1/p' "$work/out")
    fi
    echo "${verdict:-?} ${grade:--} ${conflicts:--}"
}

# Size and colour count as `info` reports them.
shape() {
    "$cli" info "$1" 2>/dev/null | awk '
        $1 == "size" { size = $2 "x" $3 }
        $1 == "colors" { colours = $2 }
        END { print (size == "" ? "?" : size), (colours == "" ? "?" : colours) }'
}

# Times every puzzle with MODE and writes "median_us name size colours verdict grade
# conflicts engine_s" lines to $work/MODE.
measure() {
    local mode=$1 name file i t rc engine verdict_grade
    : >"$work/$mode"
    for name in "${puzzles[@]}"; do
        file=$dir/$name
        read -r _ rc _ < <(run_once "$mode" "$file")
        verdict_grade=$(describe "$mode" "$rc")
        : >"$work/times"
        : >"$work/engine"
        for ((i = 0; i < runs; ++i)); do
            read -r t rc engine < <(run_once "$mode" "$file")
            echo "$t" >>"$work/times"
            [ "$engine" = - ] || echo "$engine" >>"$work/engine"
        done
        echo "$(median_of "$work/times") $name $(shape "$file") $verdict_grade" \
            "$(median_of "$work/engine")" >>"$work/$mode"
    done
}

# The cost of starting any process on this machine now: the median wall time of /bin/true
# timed the same way, printed beside the figures so that they can be read against it.
process_floor() {
    local i start end
    : >"$work/times"
    for ((i = 0; i < 21; ++i)); do
        start=$EPOCHREALTIME
        /bin/true
        end=$EPOCHREALTIME
        elapsed_us "$start" "$end" >>"$work/times"
    done
    awk -v us="$(median_of "$work/times")" 'BEGIN { printf "%.2f", us / 1000 }'
}

# Prints the table and the summary of MODE.
report() {
    local mode=$1 title=$2
    echo "== $title: $runs runs a puzzle, median wall time of each"
    sort -g "$work/$mode" | awk '
        BEGIN { printf "%-44s %-9s %7s  %-13s %-9s %10s %10s %10s\n", "puzzle", "size", "colours",
                "verdict", "grade", "ms", "engine ms", "conflicts" }
        { engine = ($8 == "-") ? "-" : sprintf("%.2f", $8 * 1000)
          printf "%-44s %-9s %7s  %-13s %-9s %10.2f %10s %10s\n", $2, $3, $4, $5, $6, $1 / 1000,
              engine, $7 }'
    sort -g "$work/$mode" | awk -v title="$title" '
        { t[NR] = $1; name[NR] = $2; if ($1 > 60000) over60++; if ($1 > 500000) over500++ }
        END {
            n = NR
            median = (n % 2) ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
            p = int(0.9 * n); if (p < 0.9 * n) p++
            printf "%s: %d puzzles; median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms (%s);",
                title, n, median / 1000, t[p] / 1000, t[n] / 1000, name[n]
            printf " over 0.06 s: %d, over 0.5 s: %d\n", over60, over500
        }' | tee -a "$work/summary"
    awk '$5 == "stopped" || $5 == "unreadable" || $5 == "killed" {
            print "  " $5 ": " $2 }' "$work/$mode"
    echo
}

floor=$(process_floor)
echo "process start-up floor (/bin/true, median of 21): $floor ms" | tee "$work/summary"
echo
measure check
report check "kelmora-cli check"
# The whole collection in one process, on one thread and on two.
for jobs in 1 2; do
    start=$EPOCHREALTIME
    (cd "$dir" && "$cli" check --jobs "$jobs" --timeout "$check_timeout" \
        "${engine_args[@]}" "${puzzles[@]}" >/dev/null 2>&1)
    end=$EPOCHREALTIME
    awk -v us="$(elapsed_us "$start" "$end")" -v jobs="$jobs" \
        'BEGIN { printf "whole collection, --jobs %d: %.2f s\n", jobs, us / 1e6 }' |
        tee -a "$work/summary"
done
echo
if [ "$chain" -eq 1 ]; then
    measure chain
    report chain "kelmora-cli solve (analysis chain)"
    echo "== side by side"
    cat "$work/summary"
fi
