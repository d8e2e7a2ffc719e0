set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(lps_editor_rules_tests
  SOURCES ${_d}/lps_structure_test.cpp ${_d}/lps_scene_test.cpp ${_d}/lps_editor_model_test.cpp
  LIBS Qt6::Test)
tavix_add_test(lps_editor_widget_tests SOURCES ${_d}/lps_editor_widgets_test.cpp LIBS Qt6::Test)
tavix_add_test(lps_editor_render_tests SOURCES ${_d}/lps_editor_render_test.cpp GL LIBS Qt6::Test)
