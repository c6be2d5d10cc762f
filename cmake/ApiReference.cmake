# The API reference of the libraries for games, made by Doxygen from the
# comments in their headers and installed with them (scripts/package turns it
# on). The headers keep plain // comments; a filter hands them to Doxygen as
# documentation (docs/doc_comments.sed). The guide, docs/library.md, is the
# reference's front page.
option(ZR_BUILD_API_REFERENCE "Build the libraries' API reference with Doxygen" OFF)
if(ZR_BUILD_API_REFERENCE)
  find_package(Doxygen REQUIRED)
  set(DOXYGEN_PROJECT_NAME "Zorvan map library")
  set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
  set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/api-reference)
  set(DOXYGEN_FILE_PATTERNS *.h)
  set(DOXYGEN_EXTRACT_ALL YES)
  set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
  set(DOXYGEN_FULL_PATH_NAMES YES)
  set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR})
  set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR})
  # Headers only: the guide's examples keep their comments as code.
  set(DOXYGEN_FILTER_PATTERNS "*.h=sed -E -f ${PROJECT_SOURCE_DIR}/docs/doc_comments.sed")
  set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/library.md)
  set(DOXYGEN_MACRO_EXPANSION YES)
  set(DOXYGEN_SEARCHENGINE NO)
  set(DOXYGEN_HTML_TIMESTAMP NO)
  set(DOXYGEN_WARN_IF_UNDOCUMENTED NO)
  set(DOXYGEN_QUIET YES)
  doxygen_add_docs(zr_api_reference ${PROJECT_SOURCE_DIR}/docs/library.md
                   ${PROJECT_SOURCE_DIR}/zorvan-map ALL
                   COMMENT "Making the API reference with Doxygen")
  install(DIRECTORY ${DOXYGEN_OUTPUT_DIRECTORY}/html/ DESTINATION ${ZR_DEV_DOC_DIR}/html
          COMPONENT library)
  # Registered with doc-base under the prefix of the install, so that the
  # desktop's documentation browsers list it.
  set(made ${PROJECT_BINARY_DIR}/installed/libzorvan-map-dev)
  install(CODE "
    set(ZR_DOC_DIR \"\${CMAKE_INSTALL_PREFIX}/${ZR_DEV_DOC_DIR}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/debian/libzorvan-map-dev.doc-base.in\"
                   \"${made}\" @ONLY)
    file(INSTALL \"${made}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/doc-base\")
  " COMPONENT library)
endif()
