#!/bin/sh
# Installs the Debian packages the game and its tests need, only those that are missing.
set -eu
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev \
libsqlite3-dev libfontconfig-dev libfreetype-dev nlohmann-json3-dev libimgui-dev fonts-noto-cjk libgtest-dev \
libbenchmark-dev desktop-file-utils appstream man-db clang-format"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends $missing; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends $missing
fi
