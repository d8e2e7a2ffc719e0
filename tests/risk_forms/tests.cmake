set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(risk_forms_rules_test SOURCES ${_d}/side_panel_model_test.cpp ${_d}/setting_risk_model_test.cpp
  ${_d}/general_view_model_test.cpp LIBS Qt6::Test)
tavix_add_test(risk_forms_widgets_test SOURCES ${_d}/side_panel_test.cpp ${_d}/setting_risk_view_test.cpp
  ${_d}/general_view_test.cpp LIBS Qt6::Test)
