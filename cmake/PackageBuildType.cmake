# Read by cpack before it packs: a package is made from an optimised build with assertions off only.
if(NOT CPACK_PELLUM_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  message(FATAL_ERROR "The package is made from a Release or RelWithDebInfo build; "
                      "this build's CMAKE_BUILD_TYPE is \"${CPACK_PELLUM_BUILD_TYPE}\".")
endif()
