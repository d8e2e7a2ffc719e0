target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/angleTexts.h ${CMAKE_CURRENT_LIST_DIR}/angleTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stepperRange.h ${CMAKE_CURRENT_LIST_DIR}/stepperRange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleToolSceneObjects.h ${CMAKE_CURRENT_LIST_DIR}/angleToolSceneObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleSceneObjects.h ${CMAKE_CURRENT_LIST_DIR}/angleSceneObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleFlatSceneObjects.h ${CMAKE_CURRENT_LIST_DIR}/angleFlatSceneObjects.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/anglePanel.h ${CMAKE_CURRENT_LIST_DIR}/anglePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleStepper.h ${CMAKE_CURRENT_LIST_DIR}/angleStepper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleTopBar.h ${CMAKE_CURRENT_LIST_DIR}/angleTopBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angleToolPageBase.h ${CMAKE_CURRENT_LIST_DIR}/angleToolPageBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/doubleAngleView.h ${CMAKE_CURRENT_LIST_DIR}/doubleAngleView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flatAngleView.h ${CMAKE_CURRENT_LIST_DIR}/flatAngleView.cpp
)
