# Where an installed game keeps its files, and what the program is told about it: its version and
# the way from its bin folder to its data, so that an installed copy finds its data wherever the
# prefix is, without any environment variable.
include(GNUInstallDirs)
set(LK_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/lumen-knot)
file(RELATIVE_PATH LK_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${LK_DATA_INSTALL_DIR})
# The app id names the desktop entry, the icons and the AppStream metadata alike.
set(LK_APP_ID org.lumenknot.LumenKnot)
add_compile_definitions(LK_VERSION="${PROJECT_VERSION}" LK_INSTALLED_DATA_FROM_BIN="${LK_DATA_FROM_BIN}")
# The icon, drawn once as SVG; the PNG sizes are rendered from it at build time.
set(LK_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/lumenknot.svg)
set(LK_ICON_SIZES 16 24 32 48 64 128 256 512)
