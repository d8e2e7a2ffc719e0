# The zone and line editors: their rules in tavix_core, their thin widgets in tavix_ui.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caseViewModel.h ${CMAKE_CURRENT_LIST_DIR}/caseViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listEditorModel.h ${CMAKE_CURRENT_LIST_DIR}/listEditorModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoneListModel.h ${CMAKE_CURRENT_LIST_DIR}/zoneListModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zonePanelModel.h ${CMAKE_CURRENT_LIST_DIR}/zonePanelModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lineListModel.h ${CMAKE_CURRENT_LIST_DIR}/lineListModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lineDialogModel.h ${CMAKE_CURRENT_LIST_DIR}/lineDialogModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/listEditorFrame.h ${CMAKE_CURRENT_LIST_DIR}/listEditorFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoneParamPanel.h ${CMAKE_CURRENT_LIST_DIR}/zoneParamPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zonesView.h ${CMAKE_CURRENT_LIST_DIR}/zonesView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/comDialogView.h ${CMAKE_CURRENT_LIST_DIR}/comDialogView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/communicationView.h ${CMAKE_CURRENT_LIST_DIR}/communicationView.cpp
)
