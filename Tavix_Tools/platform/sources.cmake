target_sources(tavix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/numbers.h ${CMAKE_CURRENT_LIST_DIR}/numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numberFieldFormatter.h
  ${CMAKE_CURRENT_LIST_DIR}/quantity.h
  ${CMAKE_CURRENT_LIST_DIR}/angles.h
  ${CMAKE_CURRENT_LIST_DIR}/settings.h ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localization.h ${CMAKE_CURRENT_LIST_DIR}/localization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imageutil.h ${CMAKE_CURRENT_LIST_DIR}/imageutil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileAccess.h ${CMAKE_CURRENT_LIST_DIR}/fileAccess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessResults.h
  ${CMAKE_CURRENT_LIST_DIR}/savePlace.h ${CMAKE_CURRENT_LIST_DIR}/savePlace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/carefulWriting.h ${CMAKE_CURRENT_LIST_DIR}/carefulWriting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interruptedSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/descriptor.h
  ${CMAKE_CURRENT_LIST_DIR}/endingSignals.h ${CMAKE_CURRENT_LIST_DIR}/endingSignals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/console.h ${CMAKE_CURRENT_LIST_DIR}/console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileRepairs.h ${CMAKE_CURRENT_LIST_DIR}/fileRepairs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keepFrameMemory.h ${CMAKE_CURRENT_LIST_DIR}/keepFrameMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/growHeapInHugePages.h ${CMAKE_CURRENT_LIST_DIR}/growHeapInHugePages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/observable.h ${CMAKE_CURRENT_LIST_DIR}/observable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyedCoding.h ${CMAKE_CURRENT_LIST_DIR}/workProgress.h ${CMAKE_CURRENT_LIST_DIR}/archiveDate.h
  ${CMAKE_CURRENT_LIST_DIR}/keyedArchiver.h ${CMAKE_CURRENT_LIST_DIR}/keyedUnarchiver.h
  ${CMAKE_CURRENT_LIST_DIR}/plistNodes.h ${CMAKE_CURRENT_LIST_DIR}/plistNodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archiveDate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyedArchiver.cpp ${CMAKE_CURRENT_LIST_DIR}/keyedUnarchiver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/binaryPlistCheck.h ${CMAKE_CURRENT_LIST_DIR}/binaryPlistCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/binaryPlist.h ${CMAKE_CURRENT_LIST_DIR}/binaryPlist.cpp
)
