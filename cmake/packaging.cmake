# Installation and packages: the program and its manual page; for Windows
# a ZIP of daymarks.exe and the README as text.
include(GNUInstallDirs)
if(WIN32)
  install(TARGETS daymarks RUNTIME DESTINATION .)
  configure_file(README.md ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME daymarks-${PROJECT_VERSION}-windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  # As Debian lays a package out: the manual page and the changelog
  # compressed (gzip -n, so the bytes do not depend on the build's time),
  # the copyright file, and the override that explains the static link.
  set(DAYMARKS_MAINTAINER "DAYMARKS developers <developers@daymarks.invalid>"
      CACHE STRING "Maintainer field of the Debian package")
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/daymarks)
  foreach(pair "doc/daymarks.1;daymarks.1.gz" "packaging/debian/changelog;changelog.gz")
    list(GET pair 0 source)
    list(GET pair 1 packed)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${packed}
                       COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\""
                               ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${packed}
                       DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  endforeach()
  add_custom_target(daymarks_packed_docs ALL
                    DEPENDS ${PROJECT_BINARY_DIR}/daymarks.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
  install(TARGETS daymarks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/daymarks.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz packaging/debian/copyright
          DESTINATION ${docdir})
  # The override is the package's, for lintian: a "cmake --install" into
  # /usr/local or a home folder installs the program without it. The
  # prefix is read when the install runs, so the .deb's (/usr) has it.
  install(CODE "if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(INSTALL \"${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\"
         RENAME daymarks)
  endif()")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DAYMARKS_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # The program is linked statically, so it needs no library; zones by
  # name (/zone:, /zones) read the zone database.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata")
endif()
set(CPACK_PACKAGE_NAME daymarks)
set(CPACK_PACKAGE_VENDOR "DAYMARKS")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "times of the Sun and the Moon for one place and one day")
set(CPACK_PACKAGE_DESCRIPTION
    "Prints sunrise and sunset, civil, nautical and astronomical twilight,
first and last light, the Sun's transit and altitude, the length of day
and the declination, the golden and blue hours, and moonrise, moonset and
the Moon's phase, as a full report or as one value for a script to
capture; as JSON, a CSV table, an iCalendar file or an SVG picture of the
year for programs; and waits for one of them or shows the day live.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
include(CPack)
