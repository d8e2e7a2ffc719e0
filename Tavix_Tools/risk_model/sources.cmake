target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/riskTypes.h ${CMAKE_CURRENT_LIST_DIR}/riskTypes.cpp
)
