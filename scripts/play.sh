#!/bin/sh
# Installs what is missing, builds the game and starts it in a window. Arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLK_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target lumenknot
exec build/lumenknot "$@"
