set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(risk_types_tests SOURCES ${_d}/risk_types_test.cpp)
tavix_add_test(risk_engine_tests
  SOURCES ${_d}/risk_line_test.cpp
  ${_d}/risk_zone_test.cpp
  ${_d}/risk_object_test.cpp
  ${_d}/risk_components_test.cpp
  ${_d}/risk_case_values_test.cpp
  ${_d}/risk_tables_test.cpp)
tavix_add_test(risk_archive_tests
  SOURCES ${_d}/risk_archive_test.cpp)
tavix_add_test(risk_reference_tests SOURCES ${_d}/risk_reference_test.cpp)
