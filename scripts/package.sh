#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Velmora and prints its path on the last line.
#   scripts/package.sh [BUILD_DIR]
# BUILD_DIR defaults to build-package, a release build without the tests; an
# existing build folder (such as the one scripts/test.sh made) is reused as
# it is configured.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=${1:-build-package}
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF >/dev/null
fi
cmake --build "$build"
rm -f "$build"/velmora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

debs=("$build"/velmora_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package.sh: expected one velmora_*.deb in $build, found: ${debs[*]}" >&2
  exit 1
fi
echo "${debs[0]}"
