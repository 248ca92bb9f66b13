# Fails when a translation file is behind the sources (a text marked for translation that it lacks,
# or one it still holds that the sources dropped) or holds a text not yet translated.
#   cmake -DLUPDATE=<lupdate> -DPROJECT_IN=<.lupdate/<target>_project.cmake>
#         -DGENERATE_PROJECT=<Qt's GenerateLUpdateProject.cmake> -DTS_FILES=<a;b> -DWORK_DIR=<dir>
#         -P CheckTranslations.cmake
foreach(required LUPDATE PROJECT_IN GENERATE_PROJECT TS_FILES WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckTranslations.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(project_json "${WORK_DIR}/project.json")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT_IN}" "-DOUT_FILE=${project_json}" -P "${GENERATE_PROJECT}"
  RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "The list of sources to scan could not be made.")
endif()

set(faults "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  # The copy sits beside the original, so that the paths lupdate writes into it are the same.
  get_filename_component(folder "${ts}" DIRECTORY)
  set(copy "${folder}/.check-${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(
    COMMAND "${LUPDATE}" -project "${project_json}" -ts "${copy}" -locations none -no-obsolete -silent
    RESULT_VARIABLE updated OUTPUT_QUIET ERROR_QUIET)
  file(READ "${ts}" committed)
  file(READ "${copy}" current)
  file(REMOVE "${copy}")
  if(NOT updated EQUAL 0)
    list(APPEND faults "${name}: lupdate failed")
  elseif(NOT committed STREQUAL current)
    list(APPEND faults "${name} does not hold the texts the sources mark: run "
                       "`cmake --build --preset dev --target update_translations` and translate what it adds")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${committed}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
    list(APPEND faults "${name}: not translated: ${text}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "Every translation holds every marked text, translated.")
