# The project document below every page: the project and the window's state, the controller over
# them (the one listener to its objects and the one path of every edit), the bindings of the
# controls, the inputs a project with variants holds frozen, the lock of its file, the shown case
# and the case names. No widget.
set(_d ${CMAKE_CURRENT_LIST_DIR})
target_sources(tavix_core PRIVATE
  ${_d}/lpsProject.h ${_d}/lpsProject.cpp
  ${_d}/lpsDoc.h ${_d}/lpsDoc.cpp
  ${_d}/uaDocState.h ${_d}/uaDocState.cpp
  ${_d}/documentController.h ${_d}/documentController.cpp
  ${_d}/editedFields.h
  ${_d}/paramBinding.h
  ${_d}/frozenInputs.h
  ${_d}/documentLock.h ${_d}/documentLock.cpp
  ${_d}/documentAccess.h ${_d}/documentAccess.cpp
  ${_d}/documentFile.h ${_d}/documentFile.cpp
  ${_d}/fileWorkProgress.h ${_d}/fileWorkProgress.cpp
  ${_d}/shownCaseModel.h ${_d}/shownCaseModel.cpp
  ${_d}/caseNames.h ${_d}/caseNames.cpp
)
