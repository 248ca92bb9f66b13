# Makes the Windows installer Pellum-<version>-x64.msi (cmake -P, run by the msi target of
# cmake/WindowsInstaller.cmake): the client installed into a staging folder as `cmake --install` lays it
# out, pellum.exe signed there, every file harvested by wixl-heat, the package built by wixl from
# packaging/windows/pellum.wxs, finished with the table edits that wixl cannot express, and signed last
# (any edit after signing breaks the signature).
# Takes BUILD_DIR, SOURCE_DIR, VERSION, MANUFACTURER, DESCRIPTION, OUTPUT, WIXL, WIXL_HEAT, MSIBUILD,
# MSIINFO and SIGN_SCRIPT (empty: unsigned).
cmake_policy(VERSION 3.25)

set(work "${BUILD_DIR}/msi/${VERSION}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --strip --prefix "${work}/app"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(SIGN_SCRIPT)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DFILE=${work}/app/pellum.exe -P "${SIGN_SCRIPT}"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
file(COPY "${SOURCE_DIR}/packaging/windows/policy/" DESTINATION "${work}/policy")

# wixl takes only paths relative to where it runs.
file(GLOB_RECURSE files RELATIVE "${work}" "${work}/app/*")
list(SORT files)
list(JOIN files "\n" file_list)
file(WRITE "${work}/files.txt" "${file_list}\n")
execute_process(COMMAND "${WIXL_HEAT}" -p app/ --directory-ref INSTALLDIR --component-group AppFiles
                        --var var.AppDir --win64
                WORKING_DIRECTORY "${work}" INPUT_FILE "${work}/files.txt" OUTPUT_FILE "${work}/files.wxs"
                COMMAND_ERROR_IS_FATAL ANY)

set(package "${work}/Pellum.msi")
# wixl ignores an attribute it does not know with no more than a warning; such a package would lack
# what the attribute asked for.
execute_process(COMMAND "${WIXL}" -a x64 -D Win64=yes -D AppDir=app -D PolicyDir=policy -D Version=${VERSION}
                        "-D" "Manufacturer=${MANUFACTURER}" "-D" "Description=${DESCRIPTION}"
                        -o "${package}" "${SOURCE_DIR}/packaging/windows/pellum.wxs" files.wxs
                WORKING_DIRECTORY "${work}" ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
if(warnings MATCHES "WARNING|CRITICAL")
  message(FATAL_ERROR "wixl: ${warnings}")
endif()

function(edit_package query)
  execute_process(COMMAND "${MSIBUILD}" "${package}" -q "${query}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Each value of the site setting is written only when its property has one (kept from the setting
# before, or given); the condition stays true on removal, so that the value goes with the client.
foreach(setting Server IdleLogout Kiosk VirtualKeyboard SoftwareRender Renderer)
  string(TOUPPER "${setting}" property)
  edit_package("UPDATE `Component` SET `Condition` = '${property} OR REMOVE~=\"ALL\"' WHERE `Component` = 'Setting${setting}'")
endforeach()
# The settings' properties cross from the user's part of an install to the elevated one.
edit_package("UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;SERVER;IDLELOGOUT;KIOSK;VIRTUALKEYBOARD;SOFTWARERENDER;RENDERER' WHERE `Property` = 'SecureCustomProperties'")
# The earlier version is removed whole before this one is installed (after InstallValidate), so that
# nothing of it stays behind; the site setting was read before, by AppSearch.
edit_package("UPDATE `InstallExecuteSequence` SET `Sequence` = 1401 WHERE `Action` = 'RemoveExistingProducts'")
# A rebuild of the same version replaces the one installed, too, instead of sitting beside it: the
# upper end of the upgrade range becomes inclusive. msibuild cannot UPDATE this table; a changed
# export of it can be imported.
execute_process(COMMAND "${MSIINFO}" export "${package}" Upgrade OUTPUT_VARIABLE upgrade
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\r" "" upgrade "${upgrade}")
string(REGEX REPLACE "(\t${VERSION}\t\t)1(\t\tWIX_UPGRADE_DETECTED)" "\\1513\\2" inclusive "${upgrade}")
if(inclusive STREQUAL upgrade)
  message(FATAL_ERROR "The package's Upgrade table is not as expected:\n${upgrade}")
endif()
file(WRITE "${work}/Upgrade.idt" "${inclusive}")
execute_process(COMMAND "${MSIBUILD}" "${package}" -i "${work}/Upgrade.idt" COMMAND_ERROR_IS_FATAL ANY)

# Every user of the terminal appends to the log files and rotates them: the logs folder grants the
# built-in Users group modify rights, inherited by its files, besides full control for the system
# and administrators. As SDDL, in which account names are never localised.
file(WRITE "${work}/MsiLockPermissionsEx.idt"
     "MsiLockPermissionsEx\tLockObject\tTable\tSDDLText\tCondition\n"
     "s72\ts72\ts32\ts255\tS255\n"
     "MsiLockPermissionsEx\tMsiLockPermissionsEx\n"
     "LogsFolderUsers\tLOGSDIR\tCreateFolder\tD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1301bf;;;BU)\t\n")
execute_process(COMMAND "${MSIBUILD}" "${package}" -i "${work}/MsiLockPermissionsEx.idt" COMMAND_ERROR_IS_FATAL ANY)

if(SIGN_SCRIPT)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DFILE=${package} -P "${SIGN_SCRIPT}" COMMAND_ERROR_IS_FATAL ANY)
endif()
file(COPY_FILE "${package}" "${OUTPUT}")
