# The Qt-free libraries as a package for games: static libraries, their
# headers under include/zorvan-map (included as <zorvan-map/walls/wall.h>, as
# the project includes them itself, so include/ is all a game's include path
# gets), the CMake package ZorvanMap with the targets ZorvanMap::platform,
# ::model, ::map, ::walls, ::play, ::json and ::load, and the pkg-config file
# zorvan-map.pc; with them the guide for game developers and the walker
# example, in the documentation of libzorvan-map-dev.
include(CMakePackageConfigHelpers)

set(ZR_LIBRARY_LAYERS platform model map walls play json load)
set(ZR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZorvanMap)
set(ZR_DEV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/libzorvan-map-dev)

foreach(layer IN LISTS ZR_LIBRARY_LAYERS)
  set_target_properties(zr_${layer} PROPERTIES EXPORT_NAME ${layer} OUTPUT_NAME zorvan-map-${layer})
  # The headers need C++20 or later; a game may build with a later standard.
  target_compile_features(zr_${layer} PUBLIC cxx_std_20)
  install(TARGETS zr_${layer} EXPORT ZorvanMapTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(DIRECTORY zorvan-map/${layer}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zorvan-map/${layer}
          COMPONENT library
          FILES_MATCHING PATTERN "*.h")
endforeach()
# Stripped, when the install strips (CPack for the package), as Debian's
# dh_strip strips static libraries: debug information and the compiler's
# notes go, the symbols stay.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB archives \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/libzorvan-map-*.a\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment
                            --remove-section=.note --enable-deterministic-archives \${archives}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
" COMPONENT library)
# A sanitized build's libraries call into the sanitizer runtimes, so whatever
# links them needs those too.
set(ZR_SANITIZER_LINK_FLAGS "")
if(ZR_SANITIZE)
  set(ZR_SANITIZER_LINK_FLAGS -fsanitize=address,undefined)
  target_link_options(zr_platform INTERFACE ${ZR_SANITIZER_LINK_FLAGS})
endif()

install(EXPORT ZorvanMapTargets NAMESPACE ZorvanMap:: DESTINATION ${ZR_CMAKE_DIR}
        COMPONENT library)
configure_package_config_file(cmake/ZorvanMapConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZorvanMapConfig.cmake INSTALL_DESTINATION ${ZR_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZorvanMapConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZorvanMapConfig.cmake
              ${PROJECT_BINARY_DIR}/ZorvanMapConfigVersion.cmake
        DESTINATION ${ZR_CMAKE_DIR} COMPONENT library)

# The pkg-config file is written when it is installed, with the prefix of
# that install (`cmake --install --prefix`, the package's /usr) rather than
# the one the build was configured with, so its paths read plainly. It names
# no standard: pkg-config cannot say "C++20 or later", so a game passes its
# own -std.
set(ZR_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(ZR_PC_MADE ${PROJECT_BINARY_DIR}/installed/zorvan-map.pc)
install(CODE "
  string(REGEX REPLACE \"(.)/+$\" \"\\\\1\" ZR_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(ZR_SANITIZER_LINK_FLAGS \"${ZR_SANITIZER_LINK_FLAGS}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/zorvan-map.pc.in\" \"${ZR_PC_MADE}\" @ONLY)
  file(INSTALL \"${ZR_PC_MADE}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${ZR_PC_DIR}\")
" COMPONENT library)

install(FILES docs/library.md DESTINATION ${ZR_DEV_DOC_DIR} COMPONENT library)
install(FILES examples/walker/CMakeLists.txt examples/walker/README.md examples/walker/corridor.json
              examples/walker/walker.cpp
        DESTINATION ${ZR_DEV_DOC_DIR}/examples/walker COMPONENT library)
