set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(app_model_tests SOURCES ${_d}/sidebar_test.cpp)
