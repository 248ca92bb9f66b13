# nlohmann/json for a cross build: the header-only library from the build machine's Debian package.
# Only its own folder is put on the include path: /usr/include as a whole would put the host's C
# library headers in front of the target's.
set(_pellum_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_pellum_host_headers}")
if(NOT EXISTS "${_pellum_host_headers}/nlohmann")
  file(CREATE_LINK /usr/include/nlohmann "${_pellum_host_headers}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_pellum_host_headers}")
