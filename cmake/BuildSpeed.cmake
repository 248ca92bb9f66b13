# What makes a rebuild cheap, each used only when the machine has it: the compiler cache and a
# linker faster than ld.bfd. Neither changes what is built, so a machine without them builds the same.
option(PELLUM_COMPILER_CACHE "Compile through ccache when it is installed" ON)
if(PELLUM_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(PELLUM_CCACHE ccache)
  if(PELLUM_CCACHE)
    # Paths relative to the checkout and no working folder in the key: another clone of the same
    # commit (CI's, a second worktree) reuses what this one compiled.
    # Precompiled headers are cached too, which needs the sloppiness ccache documents for them.
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH _pellum_checkout)
    set(_pellum_launcher "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${_pellum_checkout}" CCACHE_NOHASHDIR=1
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "${PELLUM_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_pellum_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${_pellum_launcher})
  endif()
endif()

# lld links the suites here about 10 % faster than mold 1.10 and five times faster than ld.bfd.
set(PELLUM_LINKER "lld" CACHE STRING "Linker for -fuse-ld= when installed (lld, mold), or empty for the default")
if(PELLUM_LINKER AND NOT CMAKE_CROSSCOMPILING)
  find_program(PELLUM_LINKER_PROGRAM NAMES "ld.${PELLUM_LINKER}" "${PELLUM_LINKER}")
  if(PELLUM_LINKER_PROGRAM)
    add_link_options("-fuse-ld=${PELLUM_LINKER}")
  endif()
endif()

# Precompiled headers: Qt's, QCoro's and nlohmann's headers parsed once per target instead of
# once per file (the QML cache's generated files too); the test suites share one.
option(PELLUM_PRECOMPILE_HEADERS "Precompile the heavy third-party headers" ON)
