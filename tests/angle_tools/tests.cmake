set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(angle_tool_model_tests
  SOURCES ${_d}/angle_texts_test.cpp ${_d}/angle_scene_model_test.cpp ${_d}/angle_flat_scene_model_test.cpp
  LIBS Qt6::Test)
tavix_add_test(angle_tool_page_tests SOURCES ${_d}/angle_pages_test.cpp LIBS Qt6::Test)
tavix_add_test(angle_tool_render_tests SOURCES ${_d}/angle_pages_render_test.cpp GL LIBS Qt6::Test)
