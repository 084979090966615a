#!/usr/bin/env bash
# Builds Kelmora and starts it; at first start it shows the built-in sample and solves it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x "$root/build/kelmora" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/kelmora" "$@"
fi
if [ -x "$root/build/kelmora" ]; then
    echo "No display found; showing the built-in sample as text instead."
fi
exec "$root/build/kelmora-cli" info "$root/resources/sample.kmr"
