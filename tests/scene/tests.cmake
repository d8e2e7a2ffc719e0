set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(scene_graph_tests
  SOURCES ${_d}/scene_graph_test.cpp ${_d}/block_node_test.cpp ${_d}/mesh_data_test.cpp ${_d}/hit_test_test.cpp
  LIBS Qt6::Test)
# Links Qt Quick to ask a view's scene window which OpenGL context it draws with.
tavix_add_test(scene_view_tests SOURCES ${_d}/scene_view_test.cpp GL LIBS Qt6::Test Qt6::Quick Qt6::OpenGL)
tavix_add_test(scene_module_missing_tests SOURCES ${_d}/scene_module_missing_test.cpp LIBS Qt6::Test)
