#!/usr/bin/env bash
# Builds Velmora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target velmora velmora-fit
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the window on (DISPLAY is not set)." >&2
  echo "The application is build/ui/velmora; the command-line tool is build/cli/velmora-fit." >&2
  exit 1
fi
exec build/ui/velmora "$@"
