set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(forms_rules_test SOURCES ${_d}/form_rules_test.cpp)
