# `cpack` in the Windows build folder makes the NSIS installer Pellum-<version>-win64.exe: per machine
# into Program Files, with Start-menu entries for the window and the kiosk, an uninstaller registered
# with Windows, and /S for an unattended install (with /SERVER= for the site's server).
set(CPACK_GENERATOR NSIS64)
# The installer's script lines below reach NSIS as they are written here.
set(CPACK_VERBATIM_VARIABLES ON)
# A 64-bit installer: Debian's nsis has the amd64 stubs, and wine runs no 32-bit program without wine32.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include FileFunc.nsh\n!include WordFunc.nsh")
set(CPACK_PACKAGE_NAME "Pellum")
set(CPACK_PACKAGE_VENDOR "${PELLUM_COMPANY}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PELLUM_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME "Pellum-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Pellum")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Pellum")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME "Pellum")
set(CPACK_NSIS_PACKAGE_NAME "Pellum")
set(CPACK_NSIS_INSTALLED_ICON_NAME "pellum.exe")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_MODIFY_PATH OFF)
# The executable without its debug information, which is most of its size.
set(CPACK_STRIP_FILES ON)
# An earlier version is uninstalled first, so that no file of it stays behind.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_PACKAGE_EXECUTABLES "pellum;Pellum")
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Pellum Kiosk.lnk' '$INSTDIR\\\\pellum.exe' '--kiosk'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Pellum Kiosk.lnk'")
# `/SERVER=https://host[:port]` writes the site setting's server for every user of the machine, so that a
# silent install sets a terminal up in one line; the client refuses an address it does not accept
# and says so at start-up. The setting stays on uninstall: it is the administrator's.
# NSIS's own option parser would cut the address at its "//".
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  ${GetParameters} $R0
  ClearErrors
  ${WordFind} "$R0" "/SERVER=" "E+1}" $R1
  IfErrors pellumNoServer
  ${WordFind} "$R1" " " "+1{" $R1
  WriteRegStr HKLM "Software\Tarnwick\Pellum" "server" "$R1"
  pellumNoServer:
]=])
include(CPack)
