target_sources(tavix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Tavix2App.h ${CMAKE_CURRENT_LIST_DIR}/Tavix2App.cpp
)
