#!/usr/bin/env bash
# Builds Kelmora and runs every test: the normal build with all tests, the core tests under
# AddressSanitizer + UndefinedBehaviorSanitizer, the threading tests under ThreadSanitizer,
# and a short fuzz run of the file reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh"
jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

echo "== sanitizers: address + undefined (core)"
CC=clang CXX=clang++ scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKELMORA_GUI=OFF \
    -DKELMORA_BENCH=OFF -DKELMORA_WERROR=ON -DKELMORA_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 build-asan/kelmora_core_tests --gtest_brief=1

echo "== sanitizer: thread (threading tests)"
CC=clang CXX=clang++ scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=Debug -DKELMORA_GUI=OFF \
    -DKELMORA_BENCH=OFF -DKELMORA_WERROR=ON -DKELMORA_SANITIZE=thread
TSAN_OPTIONS="halt_on_error=1" build-tsan/kelmora_core_tests --gtest_filter='Threading*' --gtest_brief=1

echo "== fuzz: file reader"
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELMORA_GUI=OFF -DKELMORA_BENCH=OFF -DKELMORA_FUZZ=ON -DKELMORA_SANITIZE=address,undefined \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link # coverage of the library, not only of the entry
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
for f in build-fuzz/*_fuzz; do
    [ -x "$f" ] || continue
    "$f" -max_total_time="${KELMORA_FUZZ_SECONDS:-60}" -rss_limit_mb=512 -malloc_limit_mb=384 \
        -timeout=10 -print_final_stats=0 "$corpus" fuzz/seeds resources ../shared/puzzles 2>"$corpus.log" \
        || { tail -n 60 "$corpus.log"; echo "fuzzing failed: $f"; exit 1; }
    tail -n 2 "$corpus.log"
done

echo "== build and all tests"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_WERROR=ON
ctest --test-dir build -j "$jobs" --timeout 600
