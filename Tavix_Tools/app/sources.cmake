set(_d ${CMAKE_CURRENT_LIST_DIR})
# The document model and the sidebar's data: no widget.
target_sources(tavix_core PRIVATE
  ${_d}/sidebarData.h ${_d}/sidebarData.cpp
  ${_d}/uaDocState.h ${_d}/uaDocState.cpp
)
# The windows, pages and preferences.
target_sources(tavix_ui PRIVATE
  ${_d}/Tavix2App.h ${_d}/Tavix2App.cpp
)
