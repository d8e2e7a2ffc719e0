target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/riskTypes.h ${CMAKE_CURRENT_LIST_DIR}/riskTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskComponentValue.h ${CMAKE_CURRENT_LIST_DIR}/riskComponentValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskComponentData.h ${CMAKE_CURRENT_LIST_DIR}/riskComponentData.cpp
)
# The case, its lines and zones, and the computation of their risks.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/riskField.h
  ${CMAKE_CURRENT_LIST_DIR}/riskLine.h ${CMAKE_CURRENT_LIST_DIR}/riskLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskZone.h ${CMAKE_CURRENT_LIST_DIR}/riskZone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/riskObject.h ${CMAKE_CURRENT_LIST_DIR}/riskObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/valueUnit.h ${CMAKE_CURRENT_LIST_DIR}/valueUnit.cpp
)
# The case archive and the deep copy of a case.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/riskArchive.h ${CMAKE_CURRENT_LIST_DIR}/riskArchive.cpp
)
