# PELLUM_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, for the suites.
# It makes a test build: the package, the demo server and the end-to-end visits are left out.
option(PELLUM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PELLUM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Gives an executable of a sanitizer build the options that every run of it needs, so that ctest and
# a run by hand behave alike; does nothing in other builds.
function(pellum_sanitizer_defaults target)
  if(PELLUM_SANITIZE)
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/sanitizers/sanitizer_defaults.cpp")
  endif()
endfunction()
