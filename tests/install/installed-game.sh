#!/bin/sh
# Installs the build into a temporary prefix and plays the installed game from there: a level
# won by its hints, a picture drawn, and the desktop entry and AppStream metadata valid.
# Usage: installed-game.sh BUILD_DIR APP_ID
set -eu
build="$1"
app_id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed-game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/lumenknot"
[ -x "$game" ] || fail "no program at $game"
[ -x "$prefix/bin/lumenknot-check" ] || fail "no level checker installed"
for f in share/lumen-knot/levels/1_1.txt share/lumen-knot/sounds/btn_click.wav \
         "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/256x256/apps/$app_id.png" \
         share/man/man6/lumenknot.6; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done

# Played from an empty folder with a fresh home: nothing of the build tree or the player's files.
work="$prefix/work"
mkdir -p "$work"
cd "$work"
export HOME="$work" XDG_DATA_HOME="$work/data"
"$game" --version | grep -q '^lumenknot [0-9]' || fail "--version prints no version"
"$game" --help | grep -q -- '--fullscreen' || fail "--help lists no flags"
result="$("$game" sim 1_1 --taps hints --json)" || fail "sim exited with an error"
echo "$result" | grep -q '"state": "WON"' || fail "1_1 played by its hints is not won: $result"
"$game" shot --level 1_1 --out "$work/shot.png" --size 270x480 --frames 30 >/dev/null || fail "shot failed"
[ "$(wc -c <"$work/shot.png")" -gt 20000 ] || fail "the shot is too small to hold a board"
"$prefix/bin/lumenknot-check" --help >/dev/null || fail "the level checker does not start"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt"; fail "the AppStream metadata is not valid"; }
man --warnings -l "$prefix/share/man/man6/lumenknot.6" >/dev/null 2>"$work/man.txt" || fail "the manual page does not format"
[ ! -s "$work/man.txt" ] || { cat "$work/man.txt"; fail "the manual page has mistakes"; }
echo "installed game: 1_1 won, shot drawn, desktop entry and metadata valid"
