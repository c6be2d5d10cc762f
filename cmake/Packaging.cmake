# `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package does both) makes two Debian packages: zorvan-map-editor,
# the editor and zrmtool with their place on the desktop, and
# libzorvan-map-dev, the libraries for games. Their dependencies on shared
# libraries are computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan-map-editor)
set(CPACK_PACKAGE_VENDOR Zorvan)
set(CPACK_PACKAGE_CONTACT "Zorvan map editor developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL editor library)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME zorvan-map-editor)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION devel)
# Qt's own dialog texts in Russian; the desktop's caches of file types and
# programs, so that a double click on a map file opens the editor.
set(CPACK_DEBIAN_EDITOR_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_COMPONENT_EDITOR_DESCRIPTION
    "Map editor for the Zorvan 2D game library
A level of a game built on the Zorvan library is a grid of square locations;
walls stand on locations with any of their four sides and doors sit in the
sides of walls. The editor draws such maps and saves them as .zrm files. The
zrmtool command inspects, validates, converts to and from JSON and renders
map files without a display.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libzorvan-map-dev)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
    "Zorvan game model: map files, walls, doors, units and the game clock
The object model of the Zorvan 2D game library as static C++20 libraries
without Qt: map files, walls and doors, units and their collision with
walls, a movement that stops units at every closed side, and the platform
clock that ticks a game. Games find it with find_package(ZorvanMap) or
pkg-config zorvan-map.")

include(CPack)
