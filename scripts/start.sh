#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velmora and starts it.
#   scripts/start.sh [PICTURE... | FOLDER]
# The build folder is build, or VELMORA_BUILD_DIR when set; one made before
# keeps its generator.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
scripts/install-deps.sh
build=${VELMORA_BUILD_DIR:-build}
configure_build "$build" >/dev/null
cmake --build "$build" --target velmora velmora-fit
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the window on (DISPLAY is not set)." >&2
  echo "The application is $build/ui/velmora; the command-line tool is $build/cli/velmora-fit." >&2
  exit 1
fi
exec "$build/ui/velmora" "$@"
