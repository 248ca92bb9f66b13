# `cpack` in the build folder of a Release or RelWithDebInfo build makes the Debian package of the client
# (packaging/ lists what it installs beside the executable) and, beside it, a -dbgsym package with the
# executable's debug symbols, which the package itself does not carry.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellum)
set(CPACK_PACKAGE_VENDOR "${PELLUM_COMPANY}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PELLUM_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Pellum runs on a computer that the employees of a company share, such as one
at the front desk. Each employee logs in with an employee code and PIN to
check in or out, apply for leave, follow their leave requests and read the
company's announcements.

The terminal identifies itself to the HR server with a device code, shown on
the login screen, which an administrator registers once. The server's address
and the terminal's options are set per machine in the site setting
/etc/xdg/Tarnwick/Pellum.conf, and pellum --check tells whether a terminal is
ready.]])
set(CPACK_PACKAGE_CONTACT "Tarnwick <support@tarnwick.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries from the build's own shared-library dependencies, plus the QML modules loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, libqt6svg6")
# The on-screen keyboard of --virtual-keyboard: a touch-only terminal needs it, any other does without.
# Debian's keyboard module imports the folder model without depending on it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qml6-module-qtquick-virtualkeyboard, qt6-virtualkeyboard-plugin, qml6-module-qt-labs-folderlistmodel")
# Splits the debug information off into pellum-dbgsym and strips the executable, as Debian's own
# packages do; the code itself is the build's, optimised, assertions off.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# The site setting in /etc is the administrator's to edit: dpkg keeps the edits on upgrade.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/packaging/conffiles")
# Whatever the umask of whoever packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack reads this file before it packs: it refuses an unoptimised build.
set(CPACK_PELLUM_BUILD_TYPE "${CMAKE_BUILD_TYPE}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageBuildType.cmake")
include(CPack)
