set(_d ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Test)
tavix_add_test(scene_graph_tests
  SOURCES ${_d}/scene_graph_test.cpp ${_d}/block_node_test.cpp ${_d}/mesh_data_test.cpp ${_d}/hit_test_test.cpp
  LIBS Qt6::Test)
# Links Qt Quick to ask a view's scene window which OpenGL context it draws with.
tavix_add_test(scene_view_tests SOURCES ${_d}/scene_view_test.cpp GL LIBS Qt6::Test Qt6::Quick Qt6::OpenGL)

# Where 3D cannot be shown, each case in a process of its own (a process finds its module and
# OpenGL once). The module missing: run from a copy of the installed tree without it.
tavix_add_test(scene_module_missing_tests SOURCES ${_d}/scene_module_missing_test.cpp INSTALLED LIBS Qt6::Test)
# A module built for another interface than the program's.
tavix_add_scene3d_module(tavix_scene3d_other_interface ${CMAKE_CURRENT_BINARY_DIR}/other-interface
  "TAVIX_SCENE3D_MODULE_INTERFACE=tavix::scene3DInterfaceVersion+1")
tavix_add_test(scene_module_interface_tests SOURCES ${_d}/scene_module_interface_test.cpp LIBS Qt6::Test)
target_compile_definitions(scene_module_interface_tests PRIVATE
  "TAVIX_OTHER_INTERFACE_MODULE=\"$<TARGET_FILE:tavix_scene3d_other_interface>\"")
add_dependencies(scene_module_interface_tests tavix_scene3d_other_interface)
# A module file cut short: each cut is shown in a process of its own.
tavix_add_test(scene_module_damaged_tests SOURCES ${_d}/scene_module_damaged_test.cpp LIBS Qt6::Test)
# No OpenGL: the display's OpenGL switched off for Qt.
tavix_add_test(scene_no_opengl_tests SOURCES ${_d}/scene_no_opengl_test.cpp GL LIBS Qt6::Test)
set_property(TEST scene_no_opengl_tests APPEND PROPERTY ENVIRONMENT "QT_XCB_GL_INTEGRATION=none")
