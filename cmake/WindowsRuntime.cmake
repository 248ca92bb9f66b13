# What pellum.exe needs beside it on Windows, installed with it by cmake/deploy_windows_runtime.cmake:
# the QML modules that the client's QML imports, the platform, image format and TLS plugins it uses,
# every DLL these and the executable load from Qt's prefix (Qt's, QCoro's, mingw's runtime), and a
# qt.conf that tells Qt where they are.
install(CODE "
  set(PELLUM_EXECUTABLE \"$<TARGET_FILE:pellum>\")
  set(PELLUM_QML_SOURCES \"${PROJECT_SOURCE_DIR}/src\")
  set(PELLUM_QT_PREFIX \"${QT6_INSTALL_PREFIX}\")
  set(PELLUM_QML_IMPORT_SCANNER \"$<TARGET_FILE:Qt6::qmlimportscanner>\")
  set(PELLUM_OBJDUMP \"${CMAKE_OBJDUMP}\")
")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/deploy_windows_runtime.cmake")
# Qt looks for its plugins and QML modules where this points, beside the executable.
install(FILES "${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf" DESTINATION .)
