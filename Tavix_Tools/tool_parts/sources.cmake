# What the LPS class page and the tools share, below every page: the class of an LPS and the scenes
# the tools build on. Plain models, tested without a display.
target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/lpsLevel.h ${CMAKE_CURRENT_LIST_DIR}/lpsLevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolAssets.h ${CMAKE_CURRENT_LIST_DIR}/toolAssets.cpp
)
