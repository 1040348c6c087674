#!/bin/sh
# Installs what is missing, builds the game and starts it in a window. Arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The same tree and build type as scripts/test.sh: running one after the other rebuilds nothing.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target lumenknot
exec build/lumenknot "$@"
