# The Windows installer, installer/Pellum-<version>-x64.msi in the build folder, made with the build by
# wixl (Debian's msitools) from packaging/windows/pellum.wxs: see cmake/make_msi.cmake. Its Group Policy
# template is also put beside it, in installer/PolicyDefinitions, for the domain's central store.
find_program(PELLUM_WIXL wixl REQUIRED)
find_program(PELLUM_WIXL_HEAT wixl-heat REQUIRED)
find_program(PELLUM_MSIBUILD msibuild REQUIRED)
find_program(PELLUM_MSIINFO msiinfo REQUIRED)

set(installer_dir "${PROJECT_BINARY_DIR}/installer")
set(msi "${installer_dir}/Pellum-${PROJECT_VERSION}-x64.msi")
file(GLOB_RECURSE policy_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/packaging/windows/policy/*")
# Every argument of make_msi.cmake but the version, which the upgrade test sets lower for an older package.
set(PELLUM_MSI_ARGUMENTS
    -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DMANUFACTURER=${PELLUM_COMPANY}"
    "-DDESCRIPTION=${PELLUM_DESCRIPTION}" -DWIXL=${PELLUM_WIXL} -DWIXL_HEAT=${PELLUM_WIXL_HEAT}
    -DMSIBUILD=${PELLUM_MSIBUILD} -DMSIINFO=${PELLUM_MSIINFO} -DSIGN_SCRIPT=${PELLUM_SIGN_SCRIPT})
add_custom_command(
  OUTPUT "${msi}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${installer_dir}"
  COMMAND "${CMAKE_COMMAND}" ${PELLUM_MSI_ARGUMENTS} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${msi}
          -P "${PROJECT_SOURCE_DIR}/cmake/make_msi.cmake"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/packaging/windows/policy"
          "${installer_dir}/PolicyDefinitions"
  DEPENDS pellum "${PROJECT_SOURCE_DIR}/packaging/windows/pellum.wxs" "${PROJECT_SOURCE_DIR}/cmake/make_msi.cmake"
          "${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf" ${policy_files} ${PELLUM_SIGN_INPUTS}
  COMMENT "Making the installer Pellum-${PROJECT_VERSION}-x64.msi"
  VERBATIM)
add_custom_target(msi ALL DEPENDS "${msi}")

# The command that makes the package of another version into a given file, for the upgrade test.
file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/make-msi.cmake" CONTENT "
set(arguments [==[${PELLUM_MSI_ARGUMENTS}]==])
execute_process(COMMAND \"${CMAKE_COMMAND}\" \${arguments} -DVERSION=\${VERSION} -DOUTPUT=\${OUTPUT}
                -P \"${PROJECT_SOURCE_DIR}/cmake/make_msi.cmake\" COMMAND_ERROR_IS_FATAL ANY)
")
