# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what lands there: the
# exact list of files, the icon sizes, the desktop file and the AppStream
# metainfo by their validators, and the installed command.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P install_test.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

set(sizes 16 22 24 32 48 64 128 256 512)
set(expected
  bin/velmora
  bin/velmora-fit
  share/applications/${APP_ID}.desktop
  share/bash-completion/completions/velmora-fit
  share/doc/velmora/changelog.gz
  share/doc/velmora/copyright
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/velmora-fit.1.gz
  share/man/man1/velmora.1.gz
  share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN LISTS sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " extra "${extra}")
  message(SEND_ERROR "installed files differ from the expected list\nmissing:\n  ${missing}\nnot expected:\n  ${extra}")
endif()

# Each PNG has the size its folder names (IHDR: width and height at byte 16).
foreach(size IN LISTS sizes)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(EXISTS "${png}")
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(SEND_ERROR "${png} is ${width}x${height}, not ${size}x${size}")
    endif()
  endif()
endforeach()

foreach(check
    "desktop-file-validate;${PREFIX}/share/applications/${APP_ID}.desktop"
    "appstreamcli;validate;--no-net;${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
    "${PREFIX}/bin/velmora-fit;--version")
  execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${check} failed (${status}):\n${out}")
  endif()
endforeach()
