target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/angleAssets.h ${CMAKE_CURRENT_LIST_DIR}/angleAssets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleTexts.h ${CMAKE_CURRENT_LIST_DIR}/angleTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleToolSceneModel.h ${CMAKE_CURRENT_LIST_DIR}/angleToolSceneModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleSceneModel.h ${CMAKE_CURRENT_LIST_DIR}/angleSceneModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleFlatSceneModel.h ${CMAKE_CURRENT_LIST_DIR}/angleFlatSceneModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/angleToolWidgets.h ${CMAKE_CURRENT_LIST_DIR}/angleToolWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleToolPage.h ${CMAKE_CURRENT_LIST_DIR}/angleToolPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleView.h ${CMAKE_CURRENT_LIST_DIR}/angleView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleFlatView.h ${CMAKE_CURRENT_LIST_DIR}/angleFlatView.cpp
)
