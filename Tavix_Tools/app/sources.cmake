set(_d ${CMAKE_CURRENT_LIST_DIR})
# The sidebar's data, and the process edge's command line and start request: no widget.
target_sources(tavix_core PRIVATE
  ${_d}/sideTitles.h ${_d}/sideTitles.cpp
  ${_d}/sideBar.h ${_d}/sideBar.cpp
  ${_d}/utils.h ${_d}/utils.cpp
  ${_d}/process_edge/commandLine.h ${_d}/process_edge/commandLine.cpp
  ${_d}/process_edge/startRequest.h ${_d}/process_edge/startRequest.cpp
)
# The windows, pages and preferences, and the process edge's one copy per session (Qt Network).
target_sources(tavix_ui PRIVATE
  ${_d}/Tavix2App.h ${_d}/Tavix2App.cpp
  ${_d}/catalogueView.h ${_d}/catalogueView.cpp
  ${_d}/passwordStore.h ${_d}/passwordStore.cpp
  ${_d}/preferencePage.h ${_d}/preferencePage.cpp
  ${_d}/generalSettingsView.h ${_d}/generalSettingsView.cpp
  ${_d}/languageSettingsView.h ${_d}/languageSettingsView.cpp
  ${_d}/preferencesWindow.h ${_d}/preferencesWindow.cpp
  ${_d}/sidebarHandler.h ${_d}/sidebarHandler.cpp ${_d}/pages.cpp
  ${_d}/ContentView.h ${_d}/ContentView.cpp
  ${_d}/DocumentWindow.h ${_d}/DocumentWindow.cpp
  ${_d}/windowPlacement.h ${_d}/windowPlacement.cpp
  ${_d}/process_edge/singleInstance.h ${_d}/process_edge/singleInstance.cpp
  ${_d}/launchQueue.h ${_d}/launchQueue.cpp
  ${_d}/sessionCopy.h ${_d}/sessionCopy.cpp
  ${_d}/errorNotice.h ${_d}/errorNotice.cpp
  ${_d}/windowPrompts.h ${_d}/windowPrompts.cpp
  ${_d}/fileWorkDialog.h ${_d}/fileWorkDialog.cpp
)
# The version a start prints.
set_property(SOURCE ${_d}/process_edge/commandLine.cpp APPEND PROPERTY COMPILE_DEFINITIONS TAVIX_VERSION="${PROJECT_VERSION}")

# Pictures of the windows and the dimension panel (our own drawings).
file(GLOB _images CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/Resources/images/*.svg")
qt_add_resources(tavix_ui tavix_images PREFIX /images BASE "${PROJECT_SOURCE_DIR}/Resources/images" FILES ${_images})

# The two catalogue PDF files are written at build time by a small program of ours.
add_executable(tavix_make_catalogues "${PROJECT_SOURCE_DIR}/Resources/catalogues/makeCatalogues.cpp")
target_link_libraries(tavix_make_catalogues PRIVATE Qt6::Gui)
set(_catalogue_dir "${CMAKE_BINARY_DIR}/catalogues")
set(_catalogues "${_catalogue_dir}/veltrano2020-ru-ua.pdf" "${_catalogue_dir}/veltrano2021-ru-tech.pdf")
add_custom_command(OUTPUT ${_catalogues}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tavix_make_catalogues> "${_catalogue_dir}"
  DEPENDS tavix_make_catalogues VERBATIM)
foreach(_pdf ${_catalogues})
  get_filename_component(_name "${_pdf}" NAME)
  set_source_files_properties("${_pdf}" PROPERTIES QT_RESOURCE_ALIAS "${_name}" GENERATED TRUE)
endforeach()
qt_add_resources(tavix_ui tavix_catalogues PREFIX /catalogues FILES ${_catalogues})

# Desktop integration: the project file type and the application's entry, installed with
# `cmake --install`.
include(GNUInstallDirs)
install(FILES "${PROJECT_SOURCE_DIR}/Resources/desktop/tavix-tools-lps.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${PROJECT_SOURCE_DIR}/Resources/desktop/tavix-tools.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/Resources/images/logo.veltrano-red.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME tavix-tools.svg)
# The system knows the file type only from its MIME database, which is built from the packages
# folder: the install builds it for the prefix installed into (a package, installing into DESTDIR,
# leaves that to the system's own trigger). Without the tool the type stays unknown to the system
# until it runs; the program's own file dialogs name the type either way.
install(CODE [[
  set(_mime "${CMAKE_INSTALL_PREFIX}/share/mime")
  find_program(_update_mime update-mime-database)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    message(STATUS "Not building the MIME database under DESTDIR: ${_mime}")
  elseif(_update_mime)
    message(STATUS "Building the MIME database: ${_mime}")
    execute_process(COMMAND "${_update_mime}" "${_mime}" RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(WARNING "update-mime-database ${_mime} failed (${_rc}): the system does not know .lps files yet")
    endif()
  else()
    message(WARNING "update-mime-database not found: run it on ${_mime} for the system to know .lps files")
  endif()
]])
