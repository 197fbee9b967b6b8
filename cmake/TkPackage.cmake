# Installing and packaging: the program, its desktop entry, icon and AppStream file, and a
# Debian package whose dependencies come from the shared libraries the program links.
include(GNUInstallDirs)

# The version is written once, in the program's own source.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/common/ProgramInfo.h _line REGEX "kProgramVersion = ")
string(REGEX MATCH "\"([^\"]+)\"" _ "${_line}")
set(TK_VERSION ${CMAKE_MATCH_1})

# Where the program is published, when it is: the package and the AppStream file then point
# there and take their screenshot from it. Empty, they name no address at all.
set(TK_HOMEPAGE "" CACHE STRING "Home page of the program, ending in /")
set(TK_MAINTAINER "Tasokirjuri <tasokirjuri@example.org>" CACHE STRING "Package maintainer")
set(TK_ID fi.tasokirjuri.Tasokirjuri)
set(_dist ${CMAKE_SOURCE_DIR}/dist)

install(TARGETS tasokirjuri RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_dist}/${TK_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_dist}/${TK_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_dist}/${TK_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/tasokirjuri)
# Debian's machine-readable copyright; the licence text itself is the system's common one.
install(FILES ${_dist}/debian/copyright DESTINATION ${_doc})
# The user guide that "Ohje" > "Käyttöohje" opens (the build tree's copy: CMakeLists.txt).
install(FILES ${CMAKE_SOURCE_DIR}/docs/kayttoohje.html DESTINATION ${_doc})
# A native package's changelog, compressed the way Debian's tools do (no name, no time stamp).
configure_file(${_dist}/debian/changelog ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
                   COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/dist/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/tasokirjuri.1.gz
                   COMMAND gzip -9n -c ${_dist}/debian/tasokirjuri.1 > ${CMAKE_BINARY_DIR}/dist/tasokirjuri.1.gz
                   DEPENDS ${_dist}/debian/tasokirjuri.1)
add_custom_target(tk_package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.gz
                                              ${CMAKE_BINARY_DIR}/dist/tasokirjuri.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${_doc})
install(FILES ${CMAKE_BINARY_DIR}/dist/tasokirjuri.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TK_HOMEPAGE)
    set(TK_METAINFO_LINKS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The main window with a calculated tournament</caption>
      <caption xml:lang=\"fi\">Pääikkuna ja laskettu kilpailu</caption>
      <image>${TK_HOMEPAGE}docs/main-window.png</image>
    </screenshot>
  </screenshots>
  <url type=\"homepage\">${TK_HOMEPAGE}</url>")
else()
    set(TK_METAINFO_LINKS "")
endif()
configure_file(${_dist}/${TK_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${TK_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TK_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tasokirjuri)
set(CPACK_PACKAGE_VERSION ${TK_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess club tournament director's program (PELO ratings)")
# Lines of at most 72 characters: Debian shows them indented on 80-column terminals.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Keeps a chess club's player register with PELO ratings, turns a\n"
       "tournament's points into new ratings, places and groups, publishes\n"
       "tournament pages and keeps an overall series. The program speaks\n"
       "Finnish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TK_MAINTAINER}")
# A club's register and its tournaments: a tool, not a game to play.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
if(TK_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TK_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Finnish dialogs and the fonts the windows were laid out with; the program runs without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
include(CPack)
