set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(risk_catalogue_tests SOURCES ${_d}/risk_param_test.cpp ${_d}/catalogue_test.cpp)
# The entries and default names keep the language of their first use for the whole process, so the
# language switch is tested in a process of its own where nothing has built them before.
tavix_add_test(risk_catalogue_language_test SOURCES ${_d}/catalogue_language_test.cpp)
