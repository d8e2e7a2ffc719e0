# The building editor: its state, the plan drawing, the 3D scene and the page's rules live in
# tavix_core (tested without a display); the canvas, the 3D view, the property panel and the page
# are thin widgets in tavix_ui.
set(_d ${CMAKE_CURRENT_LIST_DIR})
target_sources(tavix_core PRIVATE
  ${_d}/buildingBlockControlData.h ${_d}/buildingBlockControlData.cpp
  ${_d}/planDrawing.h ${_d}/planDrawing.cpp
  ${_d}/planZoneImage.h ${_d}/planZoneImage.cpp
  ${_d}/buildingViewController.h ${_d}/buildingViewController.cpp
  ${_d}/buildingEditorModel.h ${_d}/buildingEditorModel.cpp
  ${_d}/blockPropertiesModel.h ${_d}/blockPropertiesModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${_d}/buildingCanvasView.h ${_d}/buildingCanvasView.cpp
  ${_d}/buildingView.h ${_d}/buildingView.cpp
  ${_d}/blockPropertiesView.h ${_d}/blockPropertiesView.cpp
  ${_d}/buildingEditorView.h ${_d}/buildingEditorView.cpp
)
