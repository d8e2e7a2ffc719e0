target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/buildingRoof.h ${CMAKE_CURRENT_LIST_DIR}/buildingRoof.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buildingBlock.h ${CMAKE_CURRENT_LIST_DIR}/buildingBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buildingObject.h ${CMAKE_CURRENT_LIST_DIR}/buildingObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/planCoverage.h ${CMAKE_CURRENT_LIST_DIR}/planCoverage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roundedRectZone.h
  ${CMAKE_CURRENT_LIST_DIR}/planRaster.h
  ${CMAKE_CURRENT_LIST_DIR}/buildingArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buildingArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buildingNode.cpp
)
