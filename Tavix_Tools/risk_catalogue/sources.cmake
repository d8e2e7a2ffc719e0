target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/riskData.h ${CMAKE_CURRENT_LIST_DIR}/riskData.cpp
)
