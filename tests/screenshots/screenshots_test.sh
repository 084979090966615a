#!/usr/bin/env bash
# screenshots_test.sh SCRIPT OUT_DIR: runs the screenshot script into OUT_DIR and checks that it
# made every picture the user guide shows, each a PNG of a window (not a blank or tiny image).
set -euo pipefail
script=$1
out=$2
root=$(cd "$(dirname "$script")/.." && pwd)
rm -rf "$out"
bash "$script" "$out"

# The pictures the guide and the README link to.
expected=$(grep -ohE 'images/[a-z0-9-]+\.png' "$root/docs/user-guide.md" "$root/README.md" | sort -u)
[ -n "$expected" ] || { echo "the guide links no pictures"; exit 1; }
status=0
for picture in $expected; do
    file="$out/$(basename "$picture")"
    if [ ! -s "$file" ]; then
        echo "not made: $file"
        status=1
        continue
    fi
    # width height colours; a window has far more than a handful of colours.
    read -r width height colours < <(identify -format '%w %h %k\n' "png:$file" 2>/dev/null) || {
        echo "not a PNG: $file"
        status=1
        continue
    }
    if ((width < 300 || height < 200 || colours < 16)); then
        echo "$file: $width x $height pixels, $colours colours: not a picture of a window"
        status=1
    fi
done
exit $status
