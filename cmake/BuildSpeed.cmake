# What makes a rebuild cheap, each used only when the machine has it: the compiler cache and a
# linker faster than ld.bfd. Neither changes what is built, so a machine without them builds the same.
option(PELLUM_COMPILER_CACHE "Compile through ccache when it is installed" ON)
if(PELLUM_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(PELLUM_CCACHE ccache)
  if(PELLUM_CCACHE)
    # Paths relative to the checkout and no working folder in the key: another clone of the same
    # commit (CI's, a second worktree) reuses what this one compiled.
    set(_pellum_launcher "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        "${PELLUM_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_pellum_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${_pellum_launcher})
  endif()
endif()

set(PELLUM_LINKER "mold" CACHE STRING "Linker for -fuse-ld= when installed (mold, lld), or empty for the default")
if(PELLUM_LINKER AND NOT CMAKE_CROSSCOMPILING)
  find_program(PELLUM_LINKER_PROGRAM NAMES "ld.${PELLUM_LINKER}" "${PELLUM_LINKER}")
  if(PELLUM_LINKER_PROGRAM)
    add_link_options("-fuse-ld=${PELLUM_LINKER}")
  endif()
endif()
