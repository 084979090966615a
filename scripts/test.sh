#!/usr/bin/env bash
# Builds Kelmora and runs every test, each configuration a preset of CMakePresets.json:
#   asan     core and window tests under AddressSanitizer + UndefinedBehaviorSanitizer (clang),
#            the same build holding the fuzz targets;
#   tsan     the threading tests under ThreadSanitizer;
#   tsan-window  the hand-over from a solver worker to the window under ThreadSanitizer;
#   fuzz     a short libFuzzer run of every fuzz target over its seeds;
#   release  the normal build with warnings as errors and every test, then the package checks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh"

run_preset() {
    echo "== $1"
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
    ctest --preset "$1" -j "$(nproc)"
}

run_preset asan
run_preset tsan
run_preset tsan-window

echo "== fuzz"
targets=(build-asan/*_fuzz)
total=${KELMORA_FUZZ_SECONDS:-60}
each=$((total / ${#targets[@]}))
((each >= 15)) || each=15
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "${targets[@]}"; do
    name=$(basename "$f" _fuzz)
    seeds=(tests/data)
    [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name" "${seeds[@]}")
    mkdir "$work/$name"
    "$f" -max_total_time="$each" -rss_limit_mb=512 -malloc_limit_mb=384 -timeout=10 \
        -print_final_stats=0 "$work/$name" "${seeds[@]}" 2>"$work/$name.log" \
        || { tail -n 60 "$work/$name.log"; echo "fuzzing failed: $f"; exit 1; }
    echo "$name: $(tail -n 1 "$work/$name.log")"
done

run_preset release

echo "== package"
desktop-file-validate resources/kelmora.desktop
appstreamcli validate --no-net --pedantic resources/kelmora.metainfo.xml >/dev/null
prefix="$work/prefix"
cmake --install build --prefix "$prefix" >/dev/null
"$prefix/bin/kelmora-cli" --version
# Pictures go through the installed helper in lib/kelmora.
"$prefix/bin/kelmora-cli" convert resources/sample.kmr "$work/sample.png"
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/kelmora_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/kelmora usr/bin/kelmora-cli usr/share/applications/kelmora.desktop \
    usr/share/mime/packages/kelmora.xml usr/share/icons/hicolor/scalable/apps/kelmora.svg \
    usr/share/metainfo/kelmora.metainfo.xml usr/share/man/man1/kelmora-cli.1 \
    usr/share/man/man1/kelmora.1 usr/lib/kelmora/kelmora-imaging; do
    grep -q " \./$path\$" <<<"$contents" || { echo "missing from $deb: $path"; exit 1; }
done
# Besides what the linker sees, the window needs these, each an entry of its own.
depends=$(dpkg-deb -f "$deb" Depends)
entries=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *$//')
for need in libqt6svg6 qt6-translations-l10n "fonts-ipafont-gothic | fonts-noto-cjk"; do
    grep -qxF "$need" <<<"$entries" || { echo "$deb does not depend on: $need"; exit 1; }
done
echo "$(basename "$deb"): $depends"
