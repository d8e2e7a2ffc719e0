# The LPS layout editor: the structure model, the editor state, the LPS scene and the page's rules
# live in tavix_core (tested without a display); the canvas and the page are widgets in tavix_ui.
set(_d ${CMAKE_CURRENT_LIST_DIR})
target_sources(tavix_core PRIVATE
  ${_d}/lpsElementModel.h ${_d}/lpsElementModel.cpp
  ${_d}/lpsViewController.h ${_d}/lpsViewController.cpp
  ${_d}/lpsEditorModel.h ${_d}/lpsEditorModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${_d}/buildingLpsCanvasView.h ${_d}/buildingLpsCanvasView.cpp
  ${_d}/buildingLpsBuilder.h ${_d}/buildingLpsBuilder.cpp
)
