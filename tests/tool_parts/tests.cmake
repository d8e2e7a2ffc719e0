set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(tool_parts_tests SOURCES ${_d}/lps_level_test.cpp)
