# The Debian package (`cpack -G DEB` in the build tree): what `cmake --install` puts under /usr,
# stripped. Its run-time dependencies are read from the binaries by dpkg-shlibdeps (the SDL2
# libraries, SQLite, fontconfig ...), plus the font the game draws its text with and SDL_mixer,
# which the game loads when its sound opens (the binaries do not name it).
set(CPACK_PACKAGE_NAME lumen-knot)
set(CPACK_PACKAGE_VENDOR "Lumen Knot")
set(CPACK_PACKAGE_CONTACT "Lumen Knot developers <lumen-knot@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: tie two charges together at the bulb")
set(CPACK_PACKAGE_DESCRIPTION
    "Two charges, red and blue, are tied by a string wound around pegs. Tap the batteries on the
board's edges to push and pull them, and bring the couple together at the bulb with the string
free of every other peg. 212 levels in seven locations, and a level editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fontconfig, libsdl2-mixer-2.0-0 (>= 2.6)")
set(CPACK_GENERATOR DEB)
include(CPack)
