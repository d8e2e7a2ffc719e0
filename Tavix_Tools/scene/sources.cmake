target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sceneChangeHub.h ${CMAKE_CURRENT_LIST_DIR}/sceneChangeHub.cpp
  ${CMAKE_CURRENT_LIST_DIR}/material.h ${CMAKE_CURRENT_LIST_DIR}/material.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry.h ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneNode.h ${CMAKE_CURRENT_LIST_DIR}/sceneNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene.h ${CMAKE_CURRENT_LIST_DIR}/scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flatScene.h ${CMAKE_CURRENT_LIST_DIR}/flatScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/meshData.h ${CMAKE_CURRENT_LIST_DIR}/meshData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneHitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/blockNodeValues.h
  ${CMAKE_CURRENT_LIST_DIR}/blockNode.h ${CMAKE_CURRENT_LIST_DIR}/blockNode.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sceneView.h ${CMAKE_CURRENT_LIST_DIR}/sceneView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene3dModule.h ${CMAKE_CURRENT_LIST_DIR}/scene3dModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moduleFileCheck.h ${CMAKE_CURRENT_LIST_DIR}/moduleFileCheck.cpp
)

# Qt Quick and Quick 3D, loaded by the first scene view (scene3dModule.h): the application does not
# link them, so starting it does not load and relocate Qt Quick, QML, Quick 3D and its shader compiler.
include(GNUInstallDirs)
add_library(tavix_scene3d_body OBJECT
  ${CMAKE_CURRENT_LIST_DIR}/quickImageWidget.h ${CMAKE_CURRENT_LIST_DIR}/quickImageWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneGraphics.h ${CMAKE_CURRENT_LIST_DIR}/sceneGraphics.cpp)
set_target_properties(tavix_scene3d_body PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(tavix_scene3d_body PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavix_scene3d_body PUBLIC Qt6::Quick3D Qt6::Quick Qt6::Qml Qt6::OpenGL Qt6::Widgets)
set(TAVIX_SCENE3D_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

# tavix_add_scene3d_module(<target> <output folder> [definitions...]): the module with its QML and
# its entry point; the tests build one that serves another interface.
function(tavix_add_scene3d_module target folder)
  add_library(${target} MODULE ${TAVIX_SCENE3D_DIR}/scene3dParts.h ${TAVIX_SCENE3D_DIR}/scene3dParts.cpp)
  target_link_libraries(${target} PRIVATE tavix_scene3d_body)
  target_compile_definitions(${target} PRIVATE ${ARGN})
  qt_add_resources(${target} "${target}_qml" PREFIX "/tavix/scene" BASE ${TAVIX_SCENE3D_DIR}/qml
    FILES ${TAVIX_SCENE3D_DIR}/qml/SceneView.qml ${TAVIX_SCENE3D_DIR}/qml/SceneModel.qml
          ${TAVIX_SCENE3D_DIR}/qml/SceneLight.qml)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME tavix_scene3d LIBRARY_OUTPUT_DIRECTORY ${folder})
endfunction()
tavix_add_scene3d_module(tavix_scene3d ${PROJECT_BINARY_DIR}/lib)
install(TARGETS tavix_scene3d LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tavix-tools)
add_dependencies(tavix_ui tavix_scene3d)

# The installed program finds its module beside itself; the path from its folder to the module's
# names no place of the build.
file(RELATIVE_PATH _scene3d_installed "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_LIBDIR}/tavix-tools/tavix_scene3d${CMAKE_SHARED_MODULE_SUFFIX}")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/scene3dModule.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "TAVIX_SCENE3D_INSTALLED=\"${_scene3d_installed}\"")
# The programs run from the build folder link this: it names the module this build made.
add_library(tavix_scene3d_build_place OBJECT ${CMAKE_CURRENT_LIST_DIR}/scene3dBuildPlace.cpp)
target_link_libraries(tavix_scene3d_build_place PRIVATE Qt6::Core)
target_include_directories(tavix_scene3d_build_place PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tavix_scene3d_build_place PRIVATE "TAVIX_SCENE3D_BUILT=\"$<TARGET_FILE:tavix_scene3d>\"")
