# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the project's C++ files as .clang-format says, or, with
# CHECK=ON, lists the files that differ from that layout and fails.
#   cmake [-DCHECK=ON] [-DCLANG_FORMAT=clang-format] [-DSOURCE_DIR=...] -P cmake/clang_format.cmake
# The build's targets `format` and `format-check` run it. The files are
# found when it runs, so new ones are included without configuring again;
# build folders (a folder holding a CMakeCache.txt) and the test pictures
# and fuzz inputs are left out.

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT clang-format)
endif()
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format not found; scripts/install-deps.sh installs it")
endif()

file(GLOB tops LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(files)
foreach(top IN LISTS tops)
  set(path "${SOURCE_DIR}/${top}")
  if(top MATCHES "^\\." OR EXISTS "${path}/CMakeCache.txt")
    continue()
  endif()
  if(IS_DIRECTORY "${path}")
    file(GLOB_RECURSE found "${path}/*.cpp" "${path}/*.h")
    list(APPEND files ${found})
  elseif(top MATCHES "\\.(cpp|h)$")
    list(APPEND files "${path}")
  endif()
endforeach()
list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/(tests/data|fuzz/corpus|fuzz/regressions)/")
list(SORT files)

if(CHECK)
  # --dry-run --Werror: each file that would change is shown with where,
  # and the exit status says whether any would.
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
                  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE status
                  ERROR_VARIABLE findings)
  if(NOT status EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${findings}")
    set(differing)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" file "${line}")
      file(RELATIVE_PATH file "${SOURCE_DIR}" "${file}")
      list(APPEND differing "${file}")
    endforeach()
    list(REMOVE_DUPLICATES differing)
    list(LENGTH differing count)
    string(REPLACE ";" "\n  " differing "${differing}")
    message(FATAL_ERROR "${count} file(s) differ from the layout in .clang-format:\n  ${differing}\n"
            "`cmake --build <build folder> --target format` lays them out.")
  endif()
  list(LENGTH files count)
  message(STATUS "${count} files follow .clang-format")
else()
  execute_process(COMMAND "${CLANG_FORMAT}" -i ${files} WORKING_DIRECTORY "${SOURCE_DIR}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format failed (${status})")
  endif()
endif()
