set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(building_model_tests SOURCES ${_d}/building_model_test.cpp ${_d}/building_archive_test.cpp)
tavix_add_test(building_node_tests SOURCES ${_d}/building_node_test.cpp)
tavix_add_test(building_area_tests SOURCES ${_d}/building_area_test.cpp ${_d}/plan_coverage_test.cpp)
