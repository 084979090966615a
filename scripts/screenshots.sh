#!/usr/bin/env bash
# Makes the pictures of the user guide: starts the real window on a virtual display of its own
# (Xvfb with openbox), opens a few puzzles in it, drives it with keys through xdotool and saves
# each picture as a PNG.
#
#   scripts/screenshots.sh [OUT_DIR]     (default: docs/images)
#
# KELMORA and KELMORA_CLI name the programs (default: build/kelmora and build/kelmora-cli);
# KELMORA_SHOT_LANGUAGE is the window's language, en (default) or ja.
# Every wait is for a condition (a window shown, a file written, a picture that stopped
# changing), each with a deadline, so a window that never comes ends the script with a message.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/images}
kelmora=${KELMORA:-$root/build/kelmora}
cli=${KELMORA_CLI:-$root/build/kelmora-cli}
language=${KELMORA_SHOT_LANGUAGE:-en}
data=$root/tests/data

for tool in Xvfb openbox xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
for program in "$kelmora" "$cli"; do
    [ -x "$program" ] || { echo "screenshots: $program is not built" >&2; exit 1; }
done
mkdir -p "$out"

work=$(mktemp -d)
# The processes started here that still run, oldest first; only these are ended.
pids=()
kelmora_pid=
cleanup() {
    local i
    [ -z "$kelmora_pid" ] || pids+=("$kelmora_pid")
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "screenshots: $*" >&2
    exit 1
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds, or fails after SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# A display and a home of their own: no settings, recovery copies or windows of the user's.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
# Xvfb writes its display number once it accepts clients.
read -r -t 20 number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$number"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nLanguage=%s\n' "$language" \
    >"$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Kelmora.conf"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export LC_ALL=C.UTF-8

openbox --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 test -e "$work/openbox-ready" || fail "openbox did not start"

# The puzzles, prepared by the command-line tool: a finished picture, one solved halfway.
"$cli" solve --output "$work/rose.kmr" "$data/rose.kmr" >/dev/null
"$cli" solve --until-phase 1 --output "$work/kolobok.kmr" "$data/kolobok.kmr" >/dev/null || true
cp "$data/shirt_and_tie_no_button.kmr" "$work/shirt_and_tie.kmr"

# start FILE: starts the window on FILE and waits until one of its windows is shown.
start() {
    # A copy left by the window before would be offered for recovery first.
    rm -rf "$XDG_DATA_HOME/Local AppWizard-Generated Applications"
    "$kelmora" "$1" >"$work/kelmora.log" 2>&1 &
    kelmora_pid=$!
    wait_for 30 visible_window >/dev/null || fail "no window for $1: $(cat "$work/kelmora.log")"
}

# The newest visible window of the running program (a dialog comes after its main window).
visible_window() {
    xdotool search --onlyvisible --pid "$kelmora_pid" 2>/dev/null | tail -n 1 | grep .
}

# window_count: how many windows of the program are shown.
window_count() {
    xdotool search --onlyvisible --pid "$kelmora_pid" 2>/dev/null | wc -l
}

# wait_windows N: waits until N windows of the program are shown.
wait_windows() {
    wait_for 30 test_window_count "$1" || fail "expected $1 windows, $(window_count) shown"
}
test_window_count() { [ "$(window_count)" -eq "$1" ]; }

# settle: waits until the screen stops changing (painting done, the analysis at rest).
settle() {
    local previous="" current deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        current=$(import -window root rgb:- 2>/dev/null | md5sum)
        [ "$current" = "$previous" ] && return 0
        previous=$current
    done
    fail "the screen kept changing"
}

# shoot WINDOW NAME: the window with its frame, and whatever lies over it, into OUT/NAME.png.
shoot() {
    settle
    import -screen -frame -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}

# stop: closes the program without saving and waits for it to end.
stop() {
    kill "$kelmora_pid"
    wait "$kelmora_pid" 2>/dev/null || true
    kelmora_pid=
}

# keys KEY...: sends keys to the program's newest window.
keys() {
    local window
    window=$(visible_window)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers --delay 40 "$@"
}

# 1. The window with a finished picture: the README's picture and the guide's first.
start "$work/rose.kmr"
main=$(visible_window)
xdotool windowsize --sync "$main" 980 720
shoot "$main" main-window
stop

# 2. A puzzle halfway through its analysis: line solving has decided part of it.
start "$work/kolobok.kmr"
main=$(visible_window)
keys Page_Up
xdotool windowsize --sync "$main" 900 1000
shoot "$main" solving
stop

# 3. The uniqueness check of a puzzle that needs probing, then, with the offered solution
#    declined, the cells that line solving and probing leave open.
start "$work/shirt_and_tie.kmr"
main=$(visible_window)
keys Page_Down
xdotool windowsize --sync "$main" 640 640
keys ctrl+u
wait_windows 2
shoot "$main" uniqueness-check
keys Escape
wait_windows 1
keys alt+v w
shoot "$main" stall-map
stop

# 4. A picture brought in through the import dialog.
convert -size 360x270 gradient:'#9fd3f0'-'#f4f1e6' \
    -fill '#2e7d32' -draw 'rectangle 0,200 360,270' \
    -fill '#c0392b' -draw 'circle 180,140 180,70' \
    -fill '#f1c40f' -draw 'circle 300,50 300,22' \
    "$work/picture.png"
start "$work/picture.png"
shoot "$(visible_window)" import-dialog
stop
