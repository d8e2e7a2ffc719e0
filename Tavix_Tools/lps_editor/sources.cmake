# The LPS layout editor: the structure model, the editor state, the LPS scene and the page's rules
# live in tavix_core (tested without a display); the canvas and the page are widgets in tavix_ui.
set(_d ${CMAKE_CURRENT_LIST_DIR})
target_sources(tavix_core PRIVATE
  ${_d}/lpsElement.h ${_d}/lpsElement.cpp
  ${_d}/lpsStructure.h ${_d}/lpsStructure.cpp
  ${_d}/buildingLpsControlData.h ${_d}/buildingLpsControlData.cpp
  ${_d}/buildingLpsViewController.h ${_d}/buildingLpsViewController.cpp
  ${_d}/lpsEditorModel.h ${_d}/lpsEditorModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${_d}/buildingLpsCanvasView.h ${_d}/buildingLpsCanvasView.cpp
  ${_d}/buildingLpsBuilder.h ${_d}/buildingLpsBuilder.cpp
)
