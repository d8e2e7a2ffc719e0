set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(risk_types_tests SOURCES ${_d}/riskTypes_test.cpp)
