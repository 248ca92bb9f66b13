# PELLUM_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, for the suites.
# PELLUM_FUZZ also builds the libFuzzer targets of tests/fuzz; it needs clang and implies PELLUM_SANITIZE.
# Either makes a test build: the package, the demo server and the end-to-end visits are left out.
option(PELLUM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PELLUM_FUZZ "Build the libFuzzer targets (clang only; implies PELLUM_SANITIZE)" OFF)

if(PELLUM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PELLUM_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  set(PELLUM_SANITIZE ON)
endif()

if(PELLUM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PELLUM_FUZZ)
  # Coverage for libFuzzer to steer by, in all project code; its main() comes only with the fuzz targets.
  # Clang 14 cannot compile a coroutine with both that coverage and the function-type check
  # ("Cannot represent a difference across sections"), so the fuzz build goes without the latter.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# Gives an executable of a sanitizer build the options that every run of it needs, so that ctest, a
# fuzz run and a run by hand behave alike; does nothing in other builds.
function(pellum_sanitizer_defaults target)
  if(PELLUM_SANITIZE)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/sanitizers/sanitizer_defaults.cpp")
  endif()
endfunction()
