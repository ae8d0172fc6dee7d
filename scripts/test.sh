#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
scripts/install-deps.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

configure_build build -DVELMORA_TESTS=ON -DVELMORA_WERROR=$werror >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j2

configure_build build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON \
  -DVELMORA_WERROR=$werror >/dev/null
cmake --build build-asan
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2
