#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmora with the Unix Makefiles generator, as scripts/test.sh does
# with Ninja: the whole build in parallel, and the window program alone in a
# fresh folder, which needs its icons rendered before it. Then checks that
# scripts/start.sh keeps the generator of a folder made with Makefiles.
#   scripts/check-build.sh
# A release build without the tests: the point is the build's order.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

step() { echo "== check-build: $*"; }
options=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF)
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

step "the window program alone, in a fresh Makefiles folder"
rm -rf build-make-window
cmake -S . -B build-make-window "${options[@]}" >/dev/null
cmake --build build-make-window --target velmora -j2
rm -rf build-make-window

step "everything, in parallel, in a fresh Makefiles folder"
rm -rf build-make
cmake -S . -B build-make "${options[@]}" >/dev/null
cmake --build build-make -j2

step "start.sh keeps the folder's generator"
# Without a display it builds, then says it has nowhere to show the window.
status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY VELMORA_BUILD_DIR=build-make bash scripts/start.sh 2>&1) ||
  status=$?
if [ $status -ne 1 ] || ! grep -q "^No display" <<<"$output"; then
  echo "$output" >&2
  echo "check-build: start.sh did not build in the Makefiles folder (status $status)" >&2
  exit 1
fi
grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' build-make/CMakeCache.txt
step "all passed"
