# The secure store's Qt-free core as the static library pellum_store, included by src/CMakeLists.txt in
# every build, the Windows one too: the client and the store's own suites (tests/store) link the same
# library.
# Expects the target nlohmann_json::nlohmann_json, and on systems other than Windows PkgConfig::SODIUM.

add_library(pellum_store STATIC
  ${CMAKE_CURRENT_LIST_DIR}/secure_store.h ${CMAKE_CURRENT_LIST_DIR}/secure_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/side_files.h ${CMAKE_CURRENT_LIST_DIR}/side_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform/app_identity.h
  ${CMAKE_CURRENT_LIST_DIR}/platform/app_support_dir.h
  ${CMAKE_CURRENT_LIST_DIR}/platform/atomic_file.h
  ${CMAKE_CURRENT_LIST_DIR}/platform/data_protection.h
  ${CMAKE_CURRENT_LIST_DIR}/platform/folder_name.h ${CMAKE_CURRENT_LIST_DIR}/platform/folder_name.cpp
)
target_include_directories(pellum_store PUBLIC "${CMAKE_CURRENT_LIST_DIR}/..")
target_compile_features(pellum_store PUBLIC cxx_std_20)
target_compile_options(pellum_store PRIVATE -Wall -Wextra -Wpedantic)
target_link_libraries(pellum_store PUBLIC nlohmann_json::nlohmann_json)
# Plain C++: nothing for Qt's code generators to do here.
set_target_properties(pellum_store PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

if(WIN32)
  target_sources(pellum_store PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/platform/app_support_dir_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/atomic_file_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/data_protection_windows.cpp
  )
  target_link_libraries(pellum_store PRIVATE crypt32 shell32 ole32 uuid version)
else()
  target_sources(pellum_store PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/platform/app_support_dir_linux.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/atomic_file_linux.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/data_protection_linux.cpp
  )
  target_link_libraries(pellum_store PRIVATE PkgConfig::SODIUM)
endif()
