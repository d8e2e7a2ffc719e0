target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/meshLpsClass.h
  ${CMAKE_CURRENT_LIST_DIR}/meshAssets.h ${CMAKE_CURRENT_LIST_DIR}/meshAssets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/meshFlatSceneObjects.h ${CMAKE_CURRENT_LIST_DIR}/meshFlatSceneObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/meshToolViewModel.h ${CMAKE_CURRENT_LIST_DIR}/meshToolViewModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/meshSceneView.h ${CMAKE_CURRENT_LIST_DIR}/meshSceneView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flatMeshView.h ${CMAKE_CURRENT_LIST_DIR}/flatMeshView.cpp
)
