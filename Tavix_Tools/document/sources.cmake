# The project document below every page: the project and the window's state, the document's events
# (the one listener to its objects) and the controller over them, the edit funnel, the lock policy,
# the shown case and the case names. No widget.
set(_d ${CMAKE_CURRENT_LIST_DIR})
target_sources(tavix_core PRIVATE
  ${_d}/lpsDoc.h ${_d}/lpsDoc.cpp
  ${_d}/uaDocState.h ${_d}/uaDocState.cpp
  ${_d}/documentController.h ${_d}/documentController.cpp
  ${_d}/documentEvents.h ${_d}/documentEvents.cpp
  ${_d}/editProtocol.h ${_d}/editProtocol.cpp
  ${_d}/lockPolicy.h
  ${_d}/shownCaseModel.h ${_d}/shownCaseModel.cpp
  ${_d}/caseNames.h ${_d}/caseNames.cpp
)
