set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(app_model_tests SOURCES ${_d}/sidebar_test.cpp ${_d}/command_line_test.cpp
  ${_d}/console_language_test.cpp)
tavix_add_test(app_ui_tests SOURCES ${_d}/preferences_test.cpp ${_d}/catalogue_test.cpp
  ${_d}/navigation_test.cpp ${_d}/content_view_test.cpp ${_d}/window_test.cpp ${_d}/images_test.cpp
  ${_d}/window_placement_test.cpp ${_d}/file_work_test.cpp LIBS Qt6::Test)
# The windows' placement once more on a screen smaller than a window's first size.
add_test(NAME app_window_small_screen COMMAND app_ui_tests --gtest_filter=WindowPlacement.*)
set_tests_properties(app_window_small_screen PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${_d}/small_screen.json;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config/app_window_small_screen")
# A session bus that does not exist: no keyring can answer.
tavix_add_test(app_no_keyring_test SOURCES ${_d}/no_keyring_test.cpp LIBS Qt6::Test)
set_property(TEST app_no_keyring_test APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tavix-bus")
set_property(TEST app_no_keyring_test APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=NoKeyring.*")
# A keyring that is there but stays closed: its prompt cannot be answered (closed_keyring_session.sh).
add_test(NAME app_closed_keyring_test COMMAND bash ${_d}/closed_keyring_session.sh $<TARGET_FILE:app_no_keyring_test>
  --gtest_filter=ClosedKeyring.*)
set_tests_properties(app_closed_keyring_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config/app_closed_keyring_test")

# cmake --install puts the file type and the desktop entry where the desktop finds them.
set(_prefix "${tavix_test_prefix}")
add_test(NAME app_install COMMAND "${CMAKE_COMMAND}" -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${_prefix}
  -P ${_d}/install_check.cmake)
set_tests_properties(app_install PROPERTIES FIXTURES_SETUP tavix_installed)
tavix_add_test(app_desktop_test SOURCES ${_d}/desktop_test.cpp)
target_compile_definitions(app_desktop_test PRIVATE TAVIX_INSTALL_PREFIX="${_prefix}")
set_property(TEST app_desktop_test APPEND PROPERTY ENVIRONMENT "XDG_DATA_DIRS=${_prefix}/share:/usr/share")
set_tests_properties(app_desktop_test PROPERTIES FIXTURES_REQUIRED tavix_installed)

# A test that runs once per interface language: the process as added speaks Russian, a second
# process of the same program Ukrainian (the sidebar's entries are looked up once per process).
# Extra arguments are properties of the second test (LABELS gl, say).
function(tavix_test_in_both_languages name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "TAVIX_SHOT_LANG=ru")
  add_test(NAME ${name}_uk COMMAND ${name})
  get_test_property(${name} ENVIRONMENT _env)
  list(FILTER _env EXCLUDE REGEX "^(TAVIX_SHOT_LANG|XDG_CONFIG_HOME)=")
  set_tests_properties(${name}_uk PROPERTIES ${ARGN}
    ENVIRONMENT "${_env};TAVIX_SHOT_LANG=uk;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config/${name}_uk")
endfunction()

# The windows on a real display, once per interface language (the sidebar's entries are looked up
# once per process, so each language needs a process of its own).
tavix_add_test(app_screens_test SOURCES ${_d}/screenshot_test.cpp GL LIBS Qt6::Test)
tavix_test_in_both_languages(app_screens_test LABELS gl)

# Every user edit on the risk pages of a window reaches the side panel once, whatever came before,
# and a typed number lands in the object it was typed for.
tavix_add_test(app_edit_path_tests SOURCES ${_d}/edit_path_test.cpp ${_d}/typed_value_test.cpp LIBS Qt6::Test)

# Starts of the real program hand their files to the copy that runs already.
tavix_add_test(app_single_instance_test SOURCES ${_d}/single_instance_test.cpp)
add_dependencies(app_single_instance_test tavix-tools)
# A box of a long refusal once more on a screen of 800 x 600.
add_test(NAME app_single_instance_small_screen COMMAND app_single_instance_test
  --gtest_filter=Session.ARefusalWithoutSpacesWrapsWithinItsBox)
set_tests_properties(app_single_instance_small_screen PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${_d}/screen_800x600.json;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config/app_single_instance_small_screen")

# The pages of the risk assessment at the window's first size, in each interface language.
tavix_add_test(app_fit_test SOURCES ${_d}/page_fit_test.cpp LIBS Qt6::Test)
tavix_test_in_both_languages(app_fit_test)
get_test_property(app_fit_test ENVIRONMENT _fit_env)
list(FILTER _fit_env EXCLUDE REGEX "^(TAVIX_SHOT_LANG|XDG_CONFIG_HOME)=")
# The pages once more on a screen of 800 x 600, in each language.
list(FILTER _fit_env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
foreach(_lang ru uk)
  add_test(NAME app_fit_test_small_${_lang} COMMAND app_fit_test --gtest_filter=SmallScreen.*)
  set_tests_properties(app_fit_test_small_${_lang} PROPERTIES ENVIRONMENT
    "${_fit_env};QT_QPA_PLATFORM=offscreen:configfile=${_d}/screen_800x600.json;TAVIX_SHOT_LANG=${_lang};XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/test-config/app_fit_test_small_${_lang}")
endforeach()

# One writer per file: real copies of the program hold locks (one stopped with SIGSTOP, one killed,
# one on an X server of the test's own that goes away) that windows of the test process meet.
tavix_add_test(app_one_writer_test SOURCES ${_d}/one_writer_test.cpp)
add_dependencies(app_one_writer_test tavix-tools)

# A project whose names hold direction controls, on every page: the program's words stay as they read.
tavix_add_test(app_page_names_test SOURCES ${_d}/page_names_test.cpp LIBS Qt6::Test)
tavix_test_in_both_languages(app_page_names_test)
