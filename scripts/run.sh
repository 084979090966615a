#!/usr/bin/env bash
# Builds Kelmora and starts it; at first start it shows the built-in sample and solves it.
# Without a display it solves the sample with the command-line tool instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Only what the programs need: the packages to build them, and the programs themselves. The test
# command builds everything else in the same folder.
"$root/scripts/setup.sh" app
cmake --preset app >/dev/null
cmake --build --preset app
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/kelmora" "$@"
fi
echo "No display found: the built-in sample, solved by kelmora-cli."
"$root/build/kelmora-cli" solve "$root/resources/sample.kmr" || true
echo "To see it in the window, start $root/build/kelmora on a desktop, or: xvfb-run $root/build/kelmora"
