target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sceneGraph.h ${CMAKE_CURRENT_LIST_DIR}/sceneGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneFlattener.h ${CMAKE_CURRENT_LIST_DIR}/sceneFlattener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneMeshData.h ${CMAKE_CURRENT_LIST_DIR}/sceneMeshData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneHitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/blockNode.h ${CMAKE_CURRENT_LIST_DIR}/blockNode.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sceneView.h ${CMAKE_CURRENT_LIST_DIR}/sceneView.cpp
)
qt_add_resources(tavix_ui "tavix_scene_qml" PREFIX "/tavix/scene" BASE ${CMAKE_CURRENT_LIST_DIR}/qml
  FILES ${CMAKE_CURRENT_LIST_DIR}/qml/SceneView.qml ${CMAKE_CURRENT_LIST_DIR}/qml/SceneModel.qml
        ${CMAKE_CURRENT_LIST_DIR}/qml/SceneLight.qml)

# Qt Quick and Quick 3D, loaded by the first scene view (scene3dParts.h): the application does not
# link them, so starting it does not load and relocate Qt Quick, QML, Quick 3D and its shader compiler.
include(GNUInstallDirs)
add_library(tavix_scene3d MODULE ${CMAKE_CURRENT_LIST_DIR}/scene3dParts.h ${CMAKE_CURRENT_LIST_DIR}/scene3dParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quickImageWidget.h ${CMAKE_CURRENT_LIST_DIR}/quickImageWidget.cpp)
target_include_directories(tavix_scene3d PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavix_scene3d PRIVATE Qt6::Quick3D Qt6::Quick Qt6::Qml Qt6::OpenGL Qt6::Widgets)
set_target_properties(tavix_scene3d PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
install(TARGETS tavix_scene3d LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tavix-tools)
add_dependencies(tavix_ui tavix_scene3d)
file(RELATIVE_PATH _scene3d_installed "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_LIBDIR}/tavix-tools/tavix_scene3d${CMAKE_SHARED_MODULE_SUFFIX}")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/sceneView.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "TAVIX_SCENE3D_INSTALLED=\"${_scene3d_installed}\""
  "TAVIX_SCENE3D_BUILT=\"$<TARGET_FILE:tavix_scene3d>\"")
