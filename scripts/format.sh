#!/bin/sh
# Lays out every C++ file of the game as .clang-format says; with --check, changes nothing and
# fails naming the files laid out otherwise (the test suite runs it so).
set -eu
cd "$(dirname "$0")/.."
FORMAT="${CLANG_FORMAT:-clang-format}"
FILES=$(find app bench board editor engine pieces progress scenes screens solver tests text_audio tools \
  \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if [ "${1:-}" = "--check" ]; then
  # shellcheck disable=SC2086
  exec "$FORMAT" --dry-run --Werror $FILES
fi
# shellcheck disable=SC2086
"$FORMAT" -i $FILES
