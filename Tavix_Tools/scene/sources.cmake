target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sceneGraph.h ${CMAKE_CURRENT_LIST_DIR}/sceneGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneFlattener.h ${CMAKE_CURRENT_LIST_DIR}/sceneFlattener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneMeshData.h ${CMAKE_CURRENT_LIST_DIR}/sceneMeshData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneHitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/blockNode.h ${CMAKE_CURRENT_LIST_DIR}/blockNode.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/quickImageWidget.h ${CMAKE_CURRENT_LIST_DIR}/quickImageWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneView.h ${CMAKE_CURRENT_LIST_DIR}/sceneView.cpp
)
qt_add_resources(tavix_ui "tavix_scene_qml" PREFIX "/tavix/scene" BASE ${CMAKE_CURRENT_LIST_DIR}/qml
  FILES ${CMAKE_CURRENT_LIST_DIR}/qml/SceneView.qml ${CMAKE_CURRENT_LIST_DIR}/qml/SceneModel.qml
        ${CMAKE_CURRENT_LIST_DIR}/qml/SceneLight.qml)
