set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(results_tables_test SOURCES ${_d}/result_tables_test.cpp)
tavix_add_test(results_view_test SOURCES ${_d}/results_view_test.cpp LIBS Qt6::Test)
# The yearly cost's unit once more on a system that speaks Russian and one that speaks Ukrainian,
# whose locales name a currency.
foreach(_locale ru_RU uk_UA)
  add_test(NAME results_view_cost_unit_${_locale} COMMAND results_view_test
    --gtest_filter=ResultsViewTest.EveryFigureStandsUnderItsOwnUnit)
  get_test_property(results_view_test ENVIRONMENT _env)
  set_tests_properties(results_view_cost_unit_${_locale} PROPERTIES ENVIRONMENT "${_env};LC_ALL=${_locale}.UTF-8")
endforeach()
