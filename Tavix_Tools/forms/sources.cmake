# Rules and view-models of the form controls live in tavix_core (tested without widgets); the thin
# widgets that show them live in tavix_ui.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/formRules.h ${CMAKE_CURRENT_LIST_DIR}/formRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbolParts.h ${CMAKE_CURRENT_LIST_DIR}/symbolParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/areaPrecisions.h ${CMAKE_CURRENT_LIST_DIR}/areaPrecisions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fieldEntry.h ${CMAKE_CURRENT_LIST_DIR}/fieldEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formControlModel.h ${CMAKE_CURRENT_LIST_DIR}/formControlModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pickerModel.h ${CMAKE_CURRENT_LIST_DIR}/pickerModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numberFieldModel.h ${CMAKE_CURRENT_LIST_DIR}/numberFieldModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textParamModel.h ${CMAKE_CURRENT_LIST_DIR}/textParamModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textFieldModel.h ${CMAKE_CURRENT_LIST_DIR}/textFieldModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/casePanelModel.h ${CMAKE_CURRENT_LIST_DIR}/casePanelModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dimensionPanelModel.h ${CMAKE_CURRENT_LIST_DIR}/dimensionPanelModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/plainLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/formattedSymbolView.h ${CMAKE_CURRENT_LIST_DIR}/formattedSymbolView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helpText.h ${CMAKE_CURRENT_LIST_DIR}/helpText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paramLabelLine.h ${CMAKE_CURRENT_LIST_DIR}/paramLabelLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formPickerView.h ${CMAKE_CURRENT_LIST_DIR}/formPickerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formDoubleParam.h ${CMAKE_CURRENT_LIST_DIR}/formDoubleParam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formTextField.h ${CMAKE_CURRENT_LIST_DIR}/formTextField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formTextParam.h ${CMAKE_CURRENT_LIST_DIR}/formTextParam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/casePanelView.h ${CMAKE_CURRENT_LIST_DIR}/casePanelView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nameLineEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/separator.h
  ${CMAKE_CURRENT_LIST_DIR}/lockedLook.h
  ${CMAKE_CURRENT_LIST_DIR}/clearLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/images.h ${CMAKE_CURRENT_LIST_DIR}/images.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheelGuard.h ${CMAKE_CURRENT_LIST_DIR}/wheelGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numberLineEdit.h ${CMAKE_CURRENT_LIST_DIR}/numberLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shownRefresh.h ${CMAKE_CURRENT_LIST_DIR}/shownRefresh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cutTextTips.h ${CMAKE_CURRENT_LIST_DIR}/cutTextTips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filePanel.h ${CMAKE_CURRENT_LIST_DIR}/filePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileDialogs.h ${CMAKE_CURRENT_LIST_DIR}/fileDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/columnScroll.h ${CMAKE_CURRENT_LIST_DIR}/columnScroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wrappingComboBox.h ${CMAKE_CURRENT_LIST_DIR}/wrappingComboBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wrappingLabel.h ${CMAKE_CURRENT_LIST_DIR}/wrappingLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dimensionView.h ${CMAKE_CURRENT_LIST_DIR}/dimensionView.cpp
)
