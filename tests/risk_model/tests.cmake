set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(risk_engine_tests
  SOURCES ${_d}/riskTestSupport.h ${_d}/risk_line_test.cpp)
