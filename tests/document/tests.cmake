set(_d ${CMAKE_CURRENT_LIST_DIR})
# The document of a window: its file, the controller that hears its objects and tells every edit
# once, the bindings of the controls, the names of its cases, the inputs it holds frozen, and the
# lock beside its file.
tavix_add_test(document_tests SOURCES ${_d}/document_test.cpp ${_d}/case_names_test.cpp ${_d}/frozen_inputs_test.cpp
  ${_d}/document_lock_test.cpp ${_d}/document_file_test.cpp ${_d}/repaired_project_test.cpp
  ${_d}/large_project_test.cpp)
tavix_add_test(project_writing_test SOURCES ${_d}/project_writing_test.cpp)
