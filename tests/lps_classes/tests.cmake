set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(lps_classes_test SOURCES ${_d}/lps_class_table_model_test.cpp ${_d}/class_table_picker_test.cpp
  LIBS Qt6::Test)
tavix_add_test(lps_classes_widgets_test SOURCES ${_d}/lps_class_table_view_test.cpp LIBS Qt6::Test)
