target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pcType.h ${CMAKE_CURRENT_LIST_DIR}/pcType.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pcVar.h ${CMAKE_CURRENT_LIST_DIR}/pcVar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskParam.h ${CMAKE_CURRENT_LIST_DIR}/riskParam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskData.h ${CMAKE_CURRENT_LIST_DIR}/riskData.cpp
)
