# The case check and the comparison of the cases: their rules and rows as data (tavix_core) and the
# widgets that draw them (tavix_ui).
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/caseCheckModel.h ${CMAKE_CURRENT_LIST_DIR}/caseCheckModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caseComparisonTable.h
  ${CMAKE_CURRENT_LIST_DIR}/caseComparisonModel.h ${CMAKE_CURRENT_LIST_DIR}/caseComparisonModel.cpp
)
target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textRows.h ${CMAKE_CURRENT_LIST_DIR}/textRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkRiskComponentView.h ${CMAKE_CURRENT_LIST_DIR}/checkRiskComponentView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/caseComparisonView.h ${CMAKE_CURRENT_LIST_DIR}/caseComparisonView.cpp
)
