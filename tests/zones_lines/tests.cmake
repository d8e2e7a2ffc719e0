set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(zones_lines_model_test SOURCES ${_d}/zones_lines_model_test.cpp LIBS Qt6::Test)
tavix_add_test(zones_lines_view_test SOURCES ${_d}/zones_lines_view_test.cpp LIBS Qt6::Test)
