target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/buildingModel.h ${CMAKE_CURRENT_LIST_DIR}/buildingModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/planCoverage.h ${CMAKE_CURRENT_LIST_DIR}/planCoverage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/planRaster.h
  ${CMAKE_CURRENT_LIST_DIR}/buildingArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buildingArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buildingNode.cpp
)
