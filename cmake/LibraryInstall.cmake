# The Qt-free libraries as a package for games: static libraries, their
# headers under include/zorvan-map (included as <zorvan-map/walls/wall.h>, as
# the project includes them itself), the CMake
# package ZorvanMap with the targets ZorvanMap::platform, ::model, ::map,
# ::walls and ::play, and the pkg-config file zorvan-map.pc.
include(CMakePackageConfigHelpers)

set(ZR_LIBRARY_LAYERS platform model map walls play)
set(ZR_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR})
set(ZR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZorvanMap)

foreach(layer IN LISTS ZR_LIBRARY_LAYERS)
  set_target_properties(zr_${layer} PROPERTIES EXPORT_NAME ${layer} OUTPUT_NAME zorvan-map-${layer})
  install(TARGETS zr_${layer} EXPORT ZorvanMapTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
          INCLUDES DESTINATION ${ZR_INCLUDE_DIR})
  install(DIRECTORY zorvan-map/${layer}/ DESTINATION ${ZR_INCLUDE_DIR}/zorvan-map/${layer}
          COMPONENT library
          FILES_MATCHING PATTERN "*.h")
endforeach()
# The headers need C++20.
target_compile_features(zr_platform PUBLIC cxx_std_20)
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

# pkg-config finds the prefix from where the file lies, so an install with
# `cmake --install --prefix` works as well as one into CMAKE_INSTALL_PREFIX.
set(ZR_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZR_PC_TO_PREFIX /${ZR_PC_DIR} /)
string(REGEX REPLACE "/$" "" ZR_PC_TO_PREFIX "${ZR_PC_TO_PREFIX}")
configure_file(cmake/zorvan-map.pc.in ${PROJECT_BINARY_DIR}/zorvan-map.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zorvan-map.pc DESTINATION ${ZR_PC_DIR} COMPONENT library)
