# Installing and packaging: the program, its desktop entry, icon and AppStream file, and a
# Debian package whose dependencies come from the shared libraries the program links.
include(GNUInstallDirs)

# The version is written once, in the program's own source.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/common/ProgramInfo.h _line REGEX "kProgramVersion = ")
string(REGEX MATCH "\"([^\"]+)\"" _ "${_line}")
set(TK_VERSION ${CMAKE_MATCH_1})

# Where the program is published; the AppStream file points its screenshot there.
set(TK_HOMEPAGE "https://example.org/tasokirjuri/" CACHE STRING "Home page of the program")
set(TK_MAINTAINER "Tasokirjuri <tasokirjuri@example.org>" CACHE STRING "Package maintainer")
set(TK_ID fi.tasokirjuri.Tasokirjuri)
set(_dist ${CMAKE_SOURCE_DIR}/dist)

install(TARGETS tasokirjuri RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_dist}/${TK_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_dist}/${TK_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_dist}/${TK_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tasokirjuri RENAME copyright)
configure_file(${_dist}/${TK_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${TK_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TK_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tasokirjuri)
set(CPACK_PACKAGE_VERSION ${TK_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess club tournament director's program (PELO ratings)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Keeps a chess club's player register with PELO ratings, turns a tournament's points\n"
       "into new ratings, places and groups, publishes tournament pages and keeps an overall\n"
       "series. The program speaks Finnish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Finnish dialogs and the fonts the windows were laid out with; the program runs without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
include(CPack)
