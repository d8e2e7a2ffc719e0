# Installs the build into a prefix of its own, which builds the MIME database there, for the test of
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
# The install itself builds the MIME database of its prefix, so that the system knows the type
# without another step (it once had to be run by hand, and nothing said so).
if(NOT EXISTS "${PREFIX}/share/mime/mime.cache" OR NOT EXISTS "${PREFIX}/share/mime/application/x-tavix-lps.xml")
  message(FATAL_ERROR "the install did not build the MIME database of ${PREFIX}/share/mime")
endif()

# An installed program reaches nothing of the build that made it: no installed file names the
# build folder (as a place to load from, or in its debugging data).
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" build_pattern "${BUILD}")
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${PREFIX}/*")
# Qt keeps string literals in UTF-16.
foreach(f ${installed})
  foreach(encoding UTF-8 UTF-16LE)
    file(STRINGS "${f}" hits REGEX "${build_pattern}" ENCODING ${encoding} LIMIT_COUNT 3)
    if(hits)
      message(SEND_ERROR "${f} names the build folder: ${hits}")
    endif()
  endforeach()
endforeach()
