set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(forms_rules_test SOURCES ${_d}/form_rules_test.cpp ${_d}/edit_protocol_test.cpp)
tavix_add_test(forms_widgets_test SOURCES ${_d}/form_widgets_test.cpp ${_d}/dimension_view_test.cpp ${_d}/case_panel_test.cpp ${_d}/forms_page_test.cpp LIBS Qt6::Test)
