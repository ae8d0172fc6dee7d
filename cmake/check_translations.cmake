# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every translation file is finished and in step with the
# sources: no entry unfinished, vanished or obsolete, and none that lupdate
# would add or take away. Each file is brought up to date in a scratch copy,
# so a text added to the sources shows as unfinished there, and a text taken
# out as vanished.
#
#   cmake -DLUPDATE=... -DTS_FILES="a.ts;b.ts" -DSOURCES="x.cpp;y.h"
#         -DOPTIONS="..." -DSCRATCH=dir -P check_translations.cmake
foreach(var LUPDATE TS_FILES SOURCES SCRATCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_translations.cmake needs -D${var}=")
  endif()
endforeach()

# Lists come with "|" between their items, which a test's command keeps.
foreach(var TS_FILES SOURCES OPTIONS)
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
# The list of sources goes to lupdate in a file: it is longer than some
# command lines allow.
list(JOIN SOURCES "\n" source_list)
file(WRITE "${SCRATCH}/sources.lst" "${source_list}\n")

set(problems "")
function(count_entries file kind out)
  file(READ "${file}" text)
  string(REGEX MATCHALL "type=\"${kind}\"" found "${text}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  foreach(kind unfinished vanished obsolete)
    count_entries("${ts}" ${kind} n)
    if(n GREATER 0)
      string(APPEND problems "${name}: ${n} ${kind} entries\n")
    endif()
  endforeach()
  configure_file("${ts}" "${SCRATCH}/${name}" COPYONLY)
  execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "@${SCRATCH}/sources.lst" -ts "${SCRATCH}/${name}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  count_entries("${SCRATCH}/${name}" vanished gone)
  count_entries("${SCRATCH}/${name}" unfinished open)
  count_entries("${ts}" unfinished openBefore)
  count_entries("${ts}" vanished goneBefore)
  math(EXPR added "${open} - ${openBefore}")
  math(EXPR removed "${gone} - ${goneBefore}")
  if(added GREATER 0)
    string(APPEND problems "${name}: ${added} texts of the sources are missing (run the velmora_ui_lupdate target)\n")
  endif()
  if(removed GREATER 0)
    string(APPEND problems "${name}: ${removed} texts are no longer in the sources (run the velmora_ui_lupdate target)\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The translations are not finished:\n${problems}")
endif()
message(STATUS "Every translation is finished and in step with the sources.")
