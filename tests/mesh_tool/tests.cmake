set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(mesh_tool_tests
  SOURCES ${_d}/mesh_quantities_test.cpp ${_d}/mesh_scene_test.cpp ${_d}/mesh_view_model_test.cpp
  LIBS Qt6::Test)
tavix_add_test(mesh_page_tests SOURCES ${_d}/mesh_page_test.cpp LIBS Qt6::Test)
tavix_add_test(mesh_page_render_tests SOURCES ${_d}/mesh_page_render_test.cpp GL LIBS Qt6::Test)
