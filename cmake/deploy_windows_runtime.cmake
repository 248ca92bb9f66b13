# Run by `cmake --install` of the Windows build (cmake/WindowsRuntime.cmake sets the PELLUM_ variables).
cmake_policy(VERSION 3.25)
set(qml_dir "${PELLUM_QT_PREFIX}/qml")
set(destination "${CMAKE_INSTALL_PREFIX}")

# The QML modules as qmlimportscanner resolves them, with the modules they import in turn. A module
# it finds no folder for is not in Qt's prefix: the on-screen keyboard's, which only Linux offers,
# and the styles the Controls module could load but the client never selects.
execute_process(
  COMMAND "${PELLUM_QML_IMPORT_SCANNER}" -rootPath "${PELLUM_QML_SOURCES}" -importPath "${qml_dir}"
  OUTPUT_VARIABLE imports
  COMMAND_ERROR_IS_FATAL ANY)
set(modules)
string(JSON import_count LENGTH "${imports}")
math(EXPR last "${import_count} - 1")
foreach(index RANGE ${last})
  string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
  if(no_path OR NOT path)
    continue()
  endif()
  file(RELATIVE_PATH module "${qml_dir}" "${path}")
  # The module's own files: its folders are modules of their own. Type descriptions serve tools only.
  file(GLOB files LIST_DIRECTORIES false "${path}/*")
  list(FILTER files EXCLUDE REGEX "\\.qmltypes$")
  file(INSTALL ${files} DESTINATION "${destination}/qml/${module}")
  list(FILTER files INCLUDE REGEX "\\.dll$")
  list(APPEND modules ${files})
endforeach()

# The window, the images the client shows (SVG icons; a device logo in JPEG or GIF) and TLS.
set(plugins platforms/qwindows.dll imageformats/qsvg.dll imageformats/qjpeg.dll imageformats/qgif.dll
    tls/qschannelbackend.dll)
foreach(plugin IN LISTS plugins)
  get_filename_component(kind "${plugin}" DIRECTORY)
  file(INSTALL "${PELLUM_QT_PREFIX}/plugins/${plugin}" DESTINATION "${destination}/plugins/${kind}")
  list(APPEND modules "${PELLUM_QT_PREFIX}/plugins/${plugin}")
endforeach()

# Every DLL that the executable, the plugins and the QML modules load from Qt's prefix, and those that
# these load in turn. Anything else they load is Windows' own. Windows matches DLL names in any case.
file(GLOB available RELATIVE "${PELLUM_QT_PREFIX}/bin" "${PELLUM_QT_PREFIX}/bin/*.dll")
list(TRANSFORM available TOLOWER OUTPUT_VARIABLE available_lower)
set(dlls)
set(pending "${PELLUM_EXECUTABLE}" ${modules})
while(pending)
  list(POP_FRONT pending binary)
  execute_process(COMMAND "${PELLUM_OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" name)
    list(FIND available_lower "${name}" at)
    if(at GREATER -1)
      list(GET available ${at} dll)
      if(NOT dll IN_LIST dlls)
        list(APPEND dlls "${dll}")
        list(APPEND pending "${PELLUM_QT_PREFIX}/bin/${dll}")
      endif()
    endif()
  endforeach()
endwhile()
list(TRANSFORM dlls PREPEND "${PELLUM_QT_PREFIX}/bin/")
file(INSTALL ${dlls} DESTINATION "${destination}")
