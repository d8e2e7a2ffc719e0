set(_d ${CMAKE_CURRENT_LIST_DIR})
tavix_add_test(platform_tests
  SOURCES ${_d}/numbers_test.cpp ${_d}/localization_test.cpp ${_d}/utilities_test.cpp ${_d}/console_test.cpp
    ${_d}/settings_test.cpp
  TS ${_d}/i18n/ru.lproj/Localizable.zz_test.ts ${_d}/i18n/ru.lproj/risk.zz_test.ts
     ${_d}/i18n/uk.lproj/Localizable.zz_test.ts ${_d}/i18n/uk.lproj/risk.zz_test.ts)
tavix_add_test(text_keys_test SOURCES ${_d}/text_keys_test.cpp)
tavix_add_test(keyed_archive_test
  SOURCES ${_d}/keyed_archive_test.cpp ${_d}/keyed_archive_writer_test.cpp)
tavix_add_test(file_access_tests
  SOURCES ${_d}/file_access_test.cpp ${_d}/careful_writing_test.cpp ${_d}/disk_door_test.cpp ${_d}/write_rights_test.cpp
          ${_d}/interrupted_save_test.cpp)
