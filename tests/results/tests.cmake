set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(results_tables_test SOURCES ${_d}/result_tables_test.cpp)
tavix_add_test(results_view_test SOURCES ${_d}/results_view_test.cpp LIBS Qt6::Test)
