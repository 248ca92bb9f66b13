# `cpack` in the build folder makes a Debian package of the client: the executable (its QML, fonts
# and images are compiled in), a desktop entry and its icon.
install(FILES "${PROJECT_SOURCE_DIR}/packaging/pellum.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_SOURCE_DIR}/assets/images/logo.png"
        DESTINATION share/icons/hicolor/256x256/apps RENAME pellum.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellum)
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client of a shared HR terminal")
set(CPACK_PACKAGE_CONTACT "Tarnwick <support@tarnwick.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries from the build's own shared-library dependencies, plus the QML modules loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qml6-module-qtquick-shapes, libqt6svg6")
include(CPack)
