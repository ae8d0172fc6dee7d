# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build: configure_build BUILD_DIR [CMAKE_OPTION...]
# A build folder made before keeps the generator it was made with (CMake
# refuses to switch, and the user may have chosen Unix Makefiles); a new one
# is made with Ninja.
configure_build() {
  local build=$1
  shift
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" "$@"
  else
    cmake -S . -B "$build" -G Ninja "$@"
  fi
}
