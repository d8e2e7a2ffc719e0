set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(building_editor_rules_tests
  SOURCES ${_d}/control_data_test.cpp ${_d}/plan_drawing_test.cpp ${_d}/building_scene_test.cpp
          ${_d}/editor_model_test.cpp ${_d}/block_properties_test.cpp
  LIBS Qt6::Test)
tavix_add_test(building_editor_widget_tests
  SOURCES ${_d}/editor_widgets_test.cpp LIBS Qt6::Test)
tavix_add_test(building_editor_render_tests SOURCES ${_d}/editor_render_test.cpp GL LIBS Qt6::Test)
