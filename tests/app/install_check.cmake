# Installs the build into a prefix of its own and builds the MIME database there, for the test of
# the project file type (run by CTest as a fixture).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/tavix-tools share/applications/tavix-tools.desktop share/mime/packages/tavix-tools-lps.xml
          share/icons/hicolor/scalable/apps/tavix-tools.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND update-mime-database "${PREFIX}/share/mime" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed: ${rc}")
endif()
