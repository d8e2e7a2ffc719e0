# The case and structure forms: view-models in tavix_core (tested without widgets), the thin
# widgets in tavix_ui.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/riskFormRules.h ${CMAKE_CURRENT_LIST_DIR}/riskFormRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskSidePanelModel.h ${CMAKE_CURRENT_LIST_DIR}/riskSidePanelModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingRiskModel.h ${CMAKE_CURRENT_LIST_DIR}/settingRiskModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generalViewModel.h ${CMAKE_CURRENT_LIST_DIR}/generalViewModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/formGroupBox.h ${CMAKE_CURRENT_LIST_DIR}/formGroupBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskSidePanel.h ${CMAKE_CURRENT_LIST_DIR}/riskSidePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generalView.h ${CMAKE_CURRENT_LIST_DIR}/generalView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingRiskView.h ${CMAKE_CURRENT_LIST_DIR}/settingRiskView.cpp
)
