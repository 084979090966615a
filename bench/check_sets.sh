#!/usr/bin/env bash
# Whole-set timing of `kelmora-cli check` and, when given, of a peer solver beside it.
#
#   bench/check_sets.sh CLI_PATH [--peer PEER_PATH] [--rounds N] [--timeout S] [--finished] SET...
#
# A SET is either
#   - a directory of puzzles, timed as a group: each puzzle is checked in a process of its own,
#     N rounds (default 3), ours and the peer's taking turns puzzle by puzzle. Per puzzle: the
#     median wall time and peak resident memory, the verdict and the median seconds of each
#     stage of our check (line solving and probing before the first guess, the search, the SAT
#     back end); then the group's total of medians;
#   - a file in the tournament format (a line "$ID", then the column clues left to right and the
#     row clues top to bottom, one a line, numbers apart by tabs; the published computer
#     tournament sets and `kelmora_puzzle_sets tournament` write it), timed as a whole set:
#     each round checks every puzzle of it in one process, ours with `check --jobs 1` over the
#     set written as .non files and the peer with its batch mode on the file itself, taking
#     turns. Per round the wall time and peak memory; then the verdicts compared puzzle by
#     puzzle, the slowest puzzle of each, and the stage totals of our check.
#
# With --finished, a puzzle file decided to the last cell is a finished picture judged by its
# clues, as the window judges one (`check --finished`): the check knows the picture solves them
# and looks only for another (`kelmora_puzzle_sets colours DIR --painted` writes such files).
#
# Every check looks for a second solution (uniqueness). The time limit S (default 60) is per
# puzzle, for both. The peer is a black-and-white solver with this command line: `PEER -q
# --timeout S FILE.nin` prints "FILE WxH STATUS time=..." and `PEER -n 2 --timeout S --taai SET
# -o OUT --log LOG` logs "#ID<tab>SECONDS<tab>STATUS..." a puzzle; STATUS is UNIQUE, MULTIPLE,
# NONE or TIMEOUT. Our puzzles go to it as .nin files made from `kelmora-cli info`; puzzles of
# more than one colour are ours alone.
#
# Plain bash, awk, sort and GNU time (Debian's "time"): nothing else.
set -u
export LC_ALL=C

usage() {
    echo "usage: $0 CLI_PATH [--peer PEER_PATH] [--rounds N] [--timeout S] [--finished] SET..." >&2
    exit 2
}

[ $# -ge 1 ] || usage
cli=$1
shift
peer=
rounds=3
limit=60
finished=()
sets=()
while [ $# -gt 0 ]; do
    case $1 in
    --peer)
        [ $# -ge 2 ] || usage
        peer=$2
        shift
        ;;
    --rounds)
        [ $# -ge 2 ] || usage
        rounds=$2
        shift
        ;;
    --timeout)
        [ $# -ge 2 ] || usage
        limit=$2
        shift
        ;;
    --finished) finished=(--finished) ;;
    -*) usage ;;
    *) sets+=("$1") ;;
    esac
    shift
done
case $rounds in '' | *[!0-9]* | 0) usage ;; esac
case $limit in '' | *[!0-9]* | 0) usage ;; esac
[ ${#sets[@]} -gt 0 ] || usage
[ -x "$cli" ] || { echo "$0: $cli is not an executable" >&2; exit 2; }
[ -z "$peer" ] || [ -x "$peer" ] || { echo "$0: $peer is not an executable" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "$0: needs GNU time (/usr/bin/time)" >&2; exit 2; }
# Absolute, as the whole sets are checked from inside their folder.
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
[ -z "$peer" ] || peer=$(cd "$(dirname "$peer")" && pwd)/$(basename "$peer")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A process that outlives its own limit by this much is killed, and counts as stopped.
guard=$((limit + 30))

elapsed_us() {
    local a=$1 b=$2
    echo $(((${b%.*} - ${a%.*}) * 1000000 + 10#${b#*.} - 10#${a#*.}))
}

# The median of the numbers on standard input, one a line; "-" when there are none.
median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) print "-"
        else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs a command under GNU time; prints "wall_us peak_kb exit_code". Its output is in
# $work/out, its error output in $work/err.
timed() {
    local start end rc
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/peak" timeout "$guard" "$@" >"$work/out" 2>"$work/err"
    rc=$?
    end=$EPOCHREALTIME
    echo "$(elapsed_us "$start" "$end") $(tail -n 1 "$work/peak" | tr -cd '0-9') $rc"
}

# Our verdict and stage seconds from one line of check --json: "verdict lines probing search sat".
our_fields() {
    sed -n 's/.*"verdict": "\([a-z]*\)".*"stage_seconds": {"lines": \([0-9.]*\), "probing": \([0-9.]*\), "search": \([0-9.]*\), "sat": \([0-9.]*\)}.*/\1 \2 \3 \4 \5/p'
}

peer_verdict() {
    case $1 in
    UNIQUE) echo unique ;;
    MULTIPLE) echo multiple ;;
    NONE) echo none ;;
    TIMEOUT) echo stopped ;;
    '') echo failed ;;
    *) echo "$1" | tr 'A-Z' 'a-z' ;;
    esac
}

# Writes FILE as a .nin file (width and height, the rows, the columns, "0" for an empty clue)
# to OUT when it has one colour; false otherwise.
to_nin() {
    "$cli" info "$1" 2>/dev/null | awk -v out="$2" '
        $1 == "size" { w = $2; h = $3 }
        $1 == "colors" { colours = $2 }
        $1 == "row" || $1 == "column" {
            clue = ""
            for (k = 3; k <= NF; ++k) { split($k, part, "/"); clue = clue (k > 3 ? " " : "") part[1] }
            idx = substr($2, 1, length($2) - 1)
            if ($1 == "row") row[idx] = (clue == "" ? "0" : clue)
            else col[idx] = (clue == "" ? "0" : clue)
        }
        END {
            if (colours != 1 || w == "") exit 1
            print w, h > out
            for (y = 0; y < h; ++y) print row[y] > out
            for (x = 0; x < w; ++x) print col[x] > out
        }'
}

# Writes every puzzle of the tournament-format FILE to DIR as ID.non.
tournament_to_non() {
    awk -v dir="$2" '
        function flush(   side, k, name, text) {
            if (id == "") return
            side = int(n / 2)
            name = dir "/" id ".non"
            print "width " side > name
            print "height " side > name
            print "rows" > name
            for (k = side; k < 2 * side; ++k) {
                text = line[k]; gsub(/[ \t]+/, ",", text); sub(/^,/, "", text); sub(/,$/, "", text)
                print (text == "" ? "0" : text) > name
            }
            print "columns" > name
            for (k = 0; k < side; ++k) {
                text = line[k]; gsub(/[ \t]+/, ",", text); sub(/^,/, "", text); sub(/,$/, "", text)
                print (text == "" ? "0" : text) > name
            }
            close(name)
        }
        { sub(/\r$/, "") }
        /^\$/ { flush(); id = substr($0, 2); n = 0; next }
        id != "" { line[n++] = $0 }
        END { flush() }' "$1"
}

group() {
    local dir=$1 name file round t mem rc fields verdict
    local -a names
    mapfile -t names < <(cd "$dir" && find . -type f \( -name '*.non' -o -name '*.xml' \
        -o -name '*.g' -o -name '*.kmr' \) | sed 's|^\./||' | sort)
    [ ${#names[@]} -gt 0 ] || { echo "$0: no puzzles in $dir" >&2; return; }
    mkdir -p "$work/nin"
    : >"$work/ours"
    : >"$work/theirs"
    for ((round = 1; round <= rounds; ++round)); do
        for name in "${names[@]}"; do
            file=$dir/$name
            read -r t mem rc < <(timed "$cli" check --json "${finished[@]}" --timeout "$limit" "$file")
            fields=$(our_fields <"$work/out")
            echo "$name $t $mem ${fields:-failed - - - -}" >>"$work/ours"
            [ -n "$peer" ] || continue
            local nin=$work/nin/${name//\//_}.nin
            if [ "$round" -eq 1 ] && ! to_nin "$file" "$nin"; then
                rm -f "$nin"
            fi
            [ -f "$nin" ] || continue
            read -r t mem rc < <(timed "$peer" -q --timeout "$limit" "$nin")
            verdict=$(peer_verdict "$(awk 'NR == 1 { print $3 }' "$work/out")")
            echo "$name $t $mem $verdict" >>"$work/theirs"
        done
    done

    echo "== $dir: $rounds rounds, medians; our stages in ms (lines, probing, search, sat)"
    printf '%-28s %10s %9s %7s %28s | %10s %9s %7s | %6s\n' puzzle "ours ms" verdict MB \
        "stages" "peer ms" verdict MB ratio
    local total_ours=0 total_theirs=0 both=0
    for name in "${names[@]}"; do
        local o_t o_m o_v o_l o_p o_s o_x p_t=- p_m=- p_v=- ratio=-
        o_t=$(awk -v n="$name" '$1 == n { print $2 }' "$work/ours" | median)
        o_m=$(awk -v n="$name" '$1 == n { print $3 }' "$work/ours" | median)
        o_v=$(awk -v n="$name" '$1 == n { v = $4 } END { print v }' "$work/ours")
        o_l=$(awk -v n="$name" '$1 == n && $5 != "-" { print $5 * 1000 }' "$work/ours" | median)
        o_p=$(awk -v n="$name" '$1 == n && $6 != "-" { print $6 * 1000 }' "$work/ours" | median)
        o_s=$(awk -v n="$name" '$1 == n && $7 != "-" { print $7 * 1000 }' "$work/ours" | median)
        o_x=$(awk -v n="$name" '$1 == n && $8 != "-" { print $8 * 1000 }' "$work/ours" | median)
        if grep -q "^$name " "$work/theirs"; then
            p_t=$(awk -v n="$name" '$1 == n { print $2 }' "$work/theirs" | median)
            p_m=$(awk -v n="$name" '$1 == n { print $3 }' "$work/theirs" | median)
            p_v=$(awk -v n="$name" '$1 == n { v = $4 } END { print v }' "$work/theirs")
            ratio=$(awk -v a="$o_t" -v b="$p_t" 'BEGIN { printf "%.2f", a / b }')
            total_theirs=$((total_theirs + ${p_t%.*}))
            both=$((both + ${o_t%.*}))
        fi
        total_ours=$((total_ours + ${o_t%.*}))
        awk -v n="$name" -v ot="$o_t" -v ov="$o_v" -v om="$o_m" -v l="$o_l" -v p="$o_p" \
            -v s="$o_s" -v x="$o_x" -v pt="$p_t" -v pv="$p_v" -v pm="$p_m" -v r="$ratio" '
            function ms(us) { return us == "-" ? "-" : sprintf("%.1f", us / 1000) }
            function mb(kb) { return kb == "-" ? "-" : sprintf("%.0f", kb / 1024) }
            function st(v) { return v == "-" ? "-" : sprintf("%.1f", v) }
            BEGIN { printf "%-28s %10s %9s %7s %28s | %10s %9s %7s | %6s\n", n, ms(ot), ov, mb(om),
                    st(l) "/" st(p) "/" st(s) "/" st(x), ms(pt), pv, mb(pm), r }'
    done
    awk -v o="$total_ours" -v b="$both" -v t="$total_theirs" 'BEGIN {
        printf "group total: ours %.2f s", o / 1e6
        if (t > 0) printf "; on the puzzles both ran: ours %.2f s, peer %.2f s, ratio %.2f", b / 1e6, t / 1e6, b / t
        printf "\n\n" }'
}

whole() {
    local set=$1 round t mem rc
    local -a files
    rm -rf "$work/set"
    mkdir -p "$work/set"
    tournament_to_non "$set" "$work/set"
    mapfile -t files < <(cd "$work/set" && ls | sort -n)
    [ ${#files[@]} -gt 0 ] || { echo "$0: no puzzles in $set" >&2; return; }
    local guard=$((limit * ${#files[@]} + 60))
    echo "== $set: ${#files[@]} puzzles, whole set in one process, $rounds rounds"
    : >"$work/rounds"
    for ((round = 1; round <= rounds; ++round)); do
        read -r t mem rc < <(cd "$work/set" && timed "$cli" check --jobs 1 --json "${finished[@]}" \
            --timeout "$limit" "${files[@]}")
        cp "$work/out" "$work/ours.jsonl"
        echo "ours $round $t $mem $rc" >>"$work/rounds"
        if [ -n "$peer" ]; then
            read -r t mem rc < <(timed "$peer" -n 2 --timeout "$limit" --taai "$set" \
                -o "$work/solutions" --log "$work/peer.log")
            echo "peer $round $t $mem $rc" >>"$work/rounds"
        fi
    done
    awk '{ printf "round %d %-4s %9.2f s %6.0f MB%s\n", $2, $1, $3 / 1e6, $4 / 1024,
        $5 == 0 || $5 == 4 ? "" : "  (exit " $5 ")" }' "$work/rounds"
    local o p
    o=$(awk '$1 == "ours" { print $3 }' "$work/rounds" | median)
    echo "ours: median $(awk -v t="$o" 'BEGIN { printf "%.2f", t / 1e6 }') s" >"$work/line"
    if [ -n "$peer" ]; then
        p=$(awk '$1 == "peer" { print $3 }' "$work/rounds" | median)
        awk -v o="$o" -v p="$p" 'BEGIN {
            printf "ours: median %.2f s; peer: median %.2f s; ratio %.2f\n", o / 1e6, p / 1e6, o / p }'
    else
        cat "$work/line"
    fi
    # Last round's verdicts and times, puzzle by puzzle: "id verdict seconds".
    sed -n 's/^{"file": "\([^"]*\)\.non", "verdict": "\([a-z]*\)".*"seconds": \([0-9.]*\),.*/\1 \2 \3/p' \
        "$work/ours.jsonl" | sort >"$work/ours.v"
    awk '{ t = $0; sub(/.*"stage_seconds": \{/, "", t); gsub(/[^0-9. ]/, "", t); split(t, s, " ")
           l += s[1]; p += s[2]; q += s[3]; x += s[4] }
        END { printf "our stages over the set: lines %.2f s, probing %.2f s, search %.2f s, sat %.2f s\n",
              l, p, q, x }' "$work/ours.jsonl"
    awk '{ n[$2]++ } $3 > max { max = $3; slow = $1 } END {
        printf "ours:"; for (v in n) printf " %s %d", v, n[v]
        printf "; slowest %s (%.3f s)\n", slow, max }' "$work/ours.v"
    if [ -n "$peer" ]; then
        awk -F '\t' '/^#/ { id = substr($1, 2); print id, $3, $2 }' "$work/peer.log" |
            while read -r id status seconds; do
                echo "$id $(peer_verdict "$status") $seconds"
            done | sort >"$work/peer.v"
        awk '{ n[$2]++ } $3 > max { max = $3; slow = $1 } END {
            printf "peer:"; for (v in n) printf " %s %d", v, n[v]
            printf "; slowest %s (%.3f s)\n", slow, max }' "$work/peer.v"
        join "$work/ours.v" "$work/peer.v" | awk '
            { if ($2 == $4) same++; else { differ++; list = list " " $1 ":" $2 "/" $4 } }
            END { printf "verdicts: %d the same, %d differ%s\n", same, differ, differ ? " (ours/peer:" list ")" : "" }'
    fi
    echo
}

for set in "${sets[@]}"; do
    if [ -d "$set" ]; then
        group "$set"
    elif [ -f "$set" ]; then
        whole "$set"
    else
        echo "$0: no set at $set" >&2
    fi
done
