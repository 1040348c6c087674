#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite: once as a normal
# build and, under CI (CI=true) or with --sanitize, again with the address and undefined-behaviour
# sanitizers. Warnings are errors under CI.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
werror=OFF
sanitize=no
[ "${CI:-}" = "true" ] && werror=ON && sanitize=yes
[ "${1:-}" = "--sanitize" ] && sanitize=yes
# Tests never need a display or a sound device.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The same tree and build type as scripts/play.sh: running one after the other rebuilds nothing.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLK_WERROR=$werror >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# Every shipped level loads, is solved optimally and is won with all its stars by its own hints.
build/lumenknot-check --no-doc --jobs 2

if [ "$sanitize" = yes ]; then
  cmake -S . -B build-sanitize -DLK_WERROR=$werror -DLK_SANITIZE=ON -DLK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-sanitize -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
fi
