set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(case_analysis_test SOURCES ${_d}/case_analysis_test.cpp)
tavix_add_test(case_analysis_views_test SOURCES ${_d}/case_analysis_views_test.cpp LIBS Qt6::Test)
