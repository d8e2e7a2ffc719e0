set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(forms_rules_test SOURCES ${_d}/form_rules_test.cpp)
tavix_add_test(forms_widgets_test SOURCES ${_d}/form_widgets_test.cpp ${_d}/dimension_view_test.cpp ${_d}/case_panel_test.cpp ${_d}/forms_page_test.cpp LIBS Qt6::Test)

# The controls once more under a locale with a decimal comma, as users in Russia and Ukraine run
# them (the settings of this run kept apart, since both may run at once).
add_test(NAME forms_widgets_test_ru COMMAND forms_widgets_test)
get_test_property(forms_widgets_test ENVIRONMENT _forms_env)
list(FILTER _forms_env EXCLUDE REGEX "^XDG_CONFIG_HOME=")
set_tests_properties(forms_widgets_test_ru PROPERTIES
  ENVIRONMENT "${_forms_env};LC_ALL=ru_RU.UTF-8;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config/forms_widgets_test_ru")
