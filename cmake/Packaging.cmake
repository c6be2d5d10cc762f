# `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package does both, with Debian's build flags) makes three Debian
# packages: zorvan-map-tools (zrmtool, and zrmtool-render, which links Qt
# Gui to paint and write PNG but no widget library), zorvan-map-editor (the
# editor and its place on the desktop, with the tools) and libzorvan-map-dev
# (the libraries for games). Their dependencies on shared libraries are computed by
# dpkg-shlibdeps. Each package holds the copyright file and the changelog
# kept in packaging/debian; the newest changelog entry gives the version.
set(ZR_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZR_DEBIAN_DIR}/changelog)
file(STRINGS ${ZR_DEBIAN_DIR}/changelog ZR_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ZR_CHANGELOG_TOP MATCHES "^zorvan-map \\(${PROJECT_VERSION}-([0-9]+)\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: the newest entry is not one of version "
                      "${PROJECT_VERSION}: ${ZR_CHANGELOG_TOP}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})

# The copyright file and changelog.Debian.gz in /usr/share/doc/PACKAGE, and
# lintian's override of the one tag that cannot apply: a first upload to the
# Debian archive closes the bug that asked for it, and these packages are
# built outside the archive, where no such bug is.
function(zr_install_package_docs component package)
  set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  set(made ${PROJECT_BINARY_DIR}/installed/${package}/changelog.Debian)
  set(overrides ${PROJECT_BINARY_DIR}/installed/${package}/lintian-overrides)
  file(WRITE ${overrides}
       "# Built outside the Debian archive: no bug asks for a first upload.\n"
       "${package}: initial-upload-closes-no-bugs\n")
  install(FILES ${ZR_DEBIAN_DIR}/copyright DESTINATION ${doc} COMPONENT ${component})
  install(FILES ${overrides} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          RENAME ${package} COMPONENT ${component})
  install(CODE "
    configure_file(\"${ZR_DEBIAN_DIR}/changelog\" \"${made}\" COPYONLY)
    execute_process(COMMAND gzip -9nf \"${made}\" COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL \"${made}.gz\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${doc}\")
  " COMPONENT ${component})
endfunction()

zr_install_package_docs(library libzorvan-map-dev)
set(CPACK_COMPONENTS_ALL library)
if(ZR_BUILD_EDITOR)
  zr_install_package_docs(tools zorvan-map-tools)
  zr_install_package_docs(editor zorvan-map-editor)
  list(APPEND CPACK_COMPONENTS_ALL tools editor)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan-map)
set(CPACK_PACKAGE_VENDOR Zorvan)
set(CPACK_PACKAGE_CONTACT "Zorvan map editor maintainers <maintainers@zorvan.example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SOURCE zorvan-map)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME zorvan-map-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_TOOLS_DESCRIPTION
    "command-line tools for Zorvan map files
zrmtool reads and writes the .zrm map files of the Zorvan 2D game library
without a display, for build pipelines and version control: it prints and
validates maps, converts them to and from JSON, paints them to PNG as the
editor does, answers which locations a unit can reach, plays a level by a
script, and diffs and merges maps by location for git.")

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME zorvan-map-editor)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_EDITOR_DEPENDS tools)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# Qt's own dialog texts in Russian; the desktop's caches of file types and
# programs, so that a double click on a map file opens the editor.
set(CPACK_DEBIAN_EDITOR_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_COMPONENT_EDITOR_DESCRIPTION
    "map editor for the Zorvan 2D game library
A level of a game built on the Zorvan library is a grid of square locations;
walls stand on locations with any of their four sides and doors sit in the
sides of walls. The editor draws such maps, tries them with a test unit and
saves them as .zrm files.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libzorvan-map-dev)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
# The headers need a C++20 standard library, and the static libraries the C++
# runtime it comes with.
set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "libstdc++-12-dev")
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
    "Zorvan game model: map files, walls, doors, units and the game clock
The object model of the Zorvan 2D game library as static C++20 libraries
without Qt: one call that loads a map file or its JSON form, walls and
doors, units and their collision with walls, a movement that stops units at
every closed side, the locations a unit can reach, and the platform clock
that ticks a game. Games find it with find_package(ZorvanMap) or pkg-config
zorvan-map. A guide and the API reference are in
/usr/share/doc/libzorvan-map-dev.")

include(CPack)
