# What `cmake --install` puts where: the game and the level checker in bin/, the shipped data and
# the generated sounds under share/lumen-knot/, the desktop entry, the icons, the AppStream
# metadata and the manual page where desktops and man look for them. A test installs into a
# temporary prefix and plays the installed game.
install(TARGETS lumenknot lumenknot-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${LK_ASSETS_DIR}/ DESTINATION ${LK_DATA_INSTALL_DIR})
install(DIRECTORY ${LK_GENERATED_DIR}/sounds DESTINATION ${LK_DATA_INSTALL_DIR} PATTERN .generated EXCLUDE)

set(LK_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lumenknot.desktop.in ${LK_PACKAGING_OUT}/${LK_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in ${LK_PACKAGING_OUT}/${LK_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/lumenknot.6.in ${LK_PACKAGING_OUT}/lumenknot.6 @ONLY)
install(FILES ${LK_PACKAGING_OUT}/${LK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LK_PACKAGING_OUT}/${LK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LK_PACKAGING_OUT}/lumenknot.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(LK_ICON_THEME_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${LK_ICON_SVG} DESTINATION ${LK_ICON_THEME_DIR}/scalable/apps RENAME ${LK_APP_ID}.svg)
foreach(size ${LK_ICON_SIZES})
  install(FILES ${LK_GENERATED_DIR}/icons/${size}.png DESTINATION ${LK_ICON_THEME_DIR}/${size}x${size}/apps
          RENAME ${LK_APP_ID}.png)
endforeach()

add_test(NAME installed_game
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/install/installed-game.sh ${CMAKE_BINARY_DIR} ${LK_APP_ID})
set_tests_properties(installed_game PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
