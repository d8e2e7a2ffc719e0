# The class page's view-model and chart data go into tavix_core (tested without a display); the page
# widget, its charts and the parameter picker into tavix_ui.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chartData.h ${CMAKE_CURRENT_LIST_DIR}/chartData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lpsClassTableModel.h ${CMAKE_CURRENT_LIST_DIR}/lpsClassTableModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classTablePickerModel.h ${CMAKE_CURRENT_LIST_DIR}/classTablePickerModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/lpsChartView.h ${CMAKE_CURRENT_LIST_DIR}/lpsChartView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lpsClassTableView.h ${CMAKE_CURRENT_LIST_DIR}/lpsClassTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formAngleTablePicker.h ${CMAKE_CURRENT_LIST_DIR}/formAngleTablePicker.cpp
)
