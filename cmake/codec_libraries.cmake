# SPDX-License-Identifier: GPL-3.0-or-later
# The HEIF/AVIF, WebP and TIFF libraries are not linked: the engine loads
# them when a picture needs them (engine/codec_libraries.cpp), by the name
# the system's linker knows them by (their SONAME). The Debian package
# depends on them as linking them would have made it: the version is the
# newest that any function the engine finds in them needs, as the
# library's symbols file gives it, or else its shlibs file's.

# The functions each library's table in codec_libraries.h lists.
file(READ ${PROJECT_SOURCE_DIR}/engine/codec_libraries.h velmora_codec_header)
function(velmora_codec_functions out macro)
  string(REGEX MATCH "#define ${macro}\\(X\\)[^\n]*(\n[^\n]*\\\\)*\n[^\n]*" block
         "${velmora_codec_header}")
  string(REGEX MATCHALL "X\\(([A-Za-z0-9_]+)\\)" calls "${block}")
  list(TRANSFORM calls REPLACE "X\\(([A-Za-z0-9_]+)\\)" "\\1")
  set(${out} ${calls} PARENT_SCOPE)
endfunction()

# The SONAME of the library named `stem` ("libheif") among `libraries`, in
# `out`, and the library's file in `out`_FILE.
function(velmora_soname out stem libraries)
  foreach(library IN LISTS libraries)
    if(library MATCHES "/${stem}\\.so$")
      execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump
                      RESULT_VARIABLE failed ERROR_QUIET)
      if(NOT failed AND dump MATCHES "SONAME +([^ \n]+)")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        set(${out}_FILE "${library}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "Cannot tell the SONAME of ${stem} among: ${libraries}")
endfunction()

# The package dependency on the library in `file`, loaded as `soname`, for
# the `functions` found in it; empty where dpkg does not know the file.
function(velmora_package_dependency out file soname functions)
  set(${out} "" PARENT_SCOPE)
  find_program(VELMORA_DPKG_QUERY dpkg-query)
  find_program(VELMORA_DPKG dpkg)
  if(NOT VELMORA_DPKG_QUERY OR NOT VELMORA_DPKG)
    return()
  endif()
  file(REAL_PATH "${file}" real)
  execute_process(COMMAND ${VELMORA_DPKG_QUERY} -S ${real} OUTPUT_VARIABLE owner
                  RESULT_VARIABLE failed ERROR_QUIET)
  # "libheif1:amd64: /usr/lib/x86_64-linux-gnu/libheif.so.1.15.1"
  if(failed OR NOT owner MATCHES "^([^:,]+)(:[^:,]+)?: ")
    return()
  endif()
  set(package ${CMAKE_MATCH_1})
  set(instance ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  execute_process(COMMAND ${VELMORA_DPKG_QUERY} --control-path ${instance} symbols
                  OUTPUT_VARIABLE symbolsFile OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(symbolsFile AND EXISTS "${symbolsFile}")
    file(READ "${symbolsFile}" symbols)
    set(newest "")
    foreach(function IN LISTS functions)
      if(symbols MATCHES "\n ${function}@[A-Za-z0-9_.]+ ([^ \n]+)")
        set(version ${CMAKE_MATCH_1})
        if(newest STREQUAL "")
          set(newest ${version})
        else()
          execute_process(COMMAND ${VELMORA_DPKG} --compare-versions ${version} gt ${newest}
                          RESULT_VARIABLE older)
          if(NOT older)
            set(newest ${version})
          endif()
        endif()
      endif()
    endforeach()
    if(newest)
      set(${out} "${package} (>= ${newest})" PARENT_SCOPE)
      return()
    endif()
  endif()
  execute_process(COMMAND ${VELMORA_DPKG_QUERY} --control-path ${instance} shlibs
                  OUTPUT_VARIABLE shlibsFile OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX REPLACE "\\.so\\.([^.]+).*$" " \\1" entry "${soname}")
  if(shlibsFile AND EXISTS "${shlibsFile}")
    file(READ "${shlibsFile}" shlibs)
    if(shlibs MATCHES "(^|\n)${entry} ([^\n]+)")
      set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
      return()
    endif()
  endif()
  set(${out} "${package}" PARENT_SCOPE)
endfunction()

velmora_codec_functions(heif_functions VELMORA_HEIF_FUNCTIONS)
velmora_codec_functions(webp_functions VELMORA_WEBP_FUNCTIONS)
velmora_codec_functions(webp_demux_functions VELMORA_WEBP_DEMUX_FUNCTIONS)
velmora_codec_functions(tiff_functions VELMORA_TIFF_FUNCTIONS)

velmora_soname(VELMORA_LIBHEIF libheif "${HEIF_LINK_LIBRARIES}")
velmora_soname(VELMORA_LIBWEBP libwebp "${WEBP_LINK_LIBRARIES}")
velmora_soname(VELMORA_LIBWEBPDEMUX libwebpdemux "${WEBP_LINK_LIBRARIES}")
velmora_soname(VELMORA_LIBTIFF libtiff "${TIFF_LINK_LIBRARIES}")

set(VELMORA_CODEC_DEPENDS "")
foreach(library IN ITEMS HEIF:heif WEBP:webp WEBPDEMUX:webp_demux TIFF:tiff)
  string(REPLACE ":" ";" pair ${library})
  list(GET pair 0 name)
  list(GET pair 1 functions)
  velmora_package_dependency(dependency "${VELMORA_LIB${name}_FILE}" "${VELMORA_LIB${name}}"
                             "${${functions}_functions}")
  if(dependency)
    list(APPEND VELMORA_CODEC_DEPENDS "${dependency}")
  endif()
endforeach()
list(JOIN VELMORA_CODEC_DEPENDS ", " VELMORA_CODEC_DEPENDS)
message(STATUS "Codecs loaded when needed: ${VELMORA_LIBHEIF} ${VELMORA_LIBWEBP} "
               "${VELMORA_LIBWEBPDEMUX} ${VELMORA_LIBTIFF} (${VELMORA_CODEC_DEPENDS})")
