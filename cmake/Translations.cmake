# String tables: Resources/i18n/<lang>.lproj/<Table>.<part>.ts, Qt ID-based translations.
# Every file is compiled with `lrelease -idbased` and built into the binary under
# :/i18n/<lang>.lproj/<Table>.<part>.qm. A table is the union of its parts, so that every
# subsystem keeps its texts in a file of its own.
function(tavix_add_translations target)
  file(GLOB_RECURSE ts_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/Resources/i18n/*.ts")
  set(qm_files)
  foreach(ts ${ts_files})
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/Resources/i18n" "${ts}")
    string(REGEX REPLACE "\\.ts$" ".qm" rel_qm "${rel}")
    set(qm "${CMAKE_BINARY_DIR}/i18n/${rel_qm}")
    get_filename_component(qm_dir "${qm}" DIRECTORY)
    add_custom_command(OUTPUT "${qm}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${qm_dir}"
      COMMAND Qt6::lrelease -silent -idbased "${ts}" -qm "${qm}"
      DEPENDS "${ts}" VERBATIM)
    set_source_files_properties("${qm}" PROPERTIES QT_RESOURCE_ALIAS "${rel_qm}" GENERATED TRUE)
    list(APPEND qm_files "${qm}")
  endforeach()
  qt_add_resources(${target} "tavix_i18n" PREFIX "/i18n" FILES ${qm_files})
endfunction()
