# The result page: its rows and tables as data (tavix_core) and the widgets that draw them (tavix_ui).
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/resultDataTable.h ${CMAKE_CURRENT_LIST_DIR}/resultTableItem.h
  ${CMAKE_CURRENT_LIST_DIR}/componentTable.h
  ${CMAKE_CURRENT_LIST_DIR}/resultTables.h ${CMAKE_CURRENT_LIST_DIR}/resultTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultsPageModel.h ${CMAKE_CURRENT_LIST_DIR}/resultsPageModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/resultCellPainter.h ${CMAKE_CURRENT_LIST_DIR}/resultCellPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultTableView.h ${CMAKE_CURRENT_LIST_DIR}/resultTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/componentTableView.h ${CMAKE_CURRENT_LIST_DIR}/componentTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultsView.h ${CMAKE_CURRENT_LIST_DIR}/resultsView.cpp
)
