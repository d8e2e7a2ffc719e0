set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(app_model_tests SOURCES ${_d}/sidebar_test.cpp ${_d}/document_test.cpp
  ${_d}/../support/keyed_archive_support.cpp)
tavix_add_test(app_ui_tests SOURCES ${_d}/preferences_test.cpp ${_d}/catalogue_test.cpp
  ${_d}/navigation_test.cpp ${_d}/content_view_test.cpp ${_d}/window_test.cpp LIBS Qt6::Test)
# A session bus that does not exist: no keyring can answer.
tavix_add_test(app_no_keyring_test SOURCES ${_d}/no_keyring_test.cpp)
set_property(TEST app_no_keyring_test APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tavix-bus")
