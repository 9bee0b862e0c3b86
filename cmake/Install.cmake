# Installed like an app: cmake --install puts the programs in bin/, the content in
# share/wildwend/ (which the installed game finds beside its bin/), a desktop entry, icons and
# AppStream metainfo; cpack -G DEB packs the same tree.
include(GNUInstallDirs)
set(WW_APP_ID com.quillmere.wildwend)
set(WW_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS wildwend wildwend-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wildwend)
install(FILES ${WW_PACKAGING}/${WW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${WW_PACKAGING}/${WW_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/${WW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${WW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by the same script that draws the browser build's.
find_program(WW_NODE NAMES node nodejs REQUIRED)
set(WW_HICOLOR ${CMAKE_BINARY_DIR}/packaging/hicolor)
add_custom_command(OUTPUT ${WW_HICOLOR}/512x512/apps/${WW_APP_ID}.png
  COMMAND ${WW_NODE} ${CMAKE_SOURCE_DIR}/src/platform/web/page/make_icons.js --hicolor ${WW_APP_ID} ${WW_HICOLOR}
  DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/page/make_icons.js)
add_custom_target(desktop-icons ALL DEPENDS ${WW_HICOLOR}/512x512/apps/${WW_APP_ID}.png)
install(DIRECTORY ${WW_HICOLOR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# What a Debian package carries in its doc folder: the copyright, the changelog and the notices.
set(WW_DOC ${CMAKE_INSTALL_DATADIR}/doc/wildwend)
configure_file(${WW_PACKAGING}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(package-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${WW_PACKAGING}/copyright ${CMAKE_SOURCE_DIR}/NOTICES.md
  ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${WW_DOC})

set(CPACK_PACKAGE_NAME wildwend)
set(CPACK_PACKAGE_VENDOR "The Wildwend developers")
set(CPACK_PACKAGE_CONTACT "The Wildwend developers <wildwend@quillmere.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game of finding animals and keeping their photographs")
set(CPACK_PACKAGE_DESCRIPTION "A single-player idle game: buy a food at a destination, come back\n\
later, and an animal has visited and left its photograph for the scrapbook.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" would want the programs in /usr/games; an app installs them in bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillmere.com/wildwend")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read by path at run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
