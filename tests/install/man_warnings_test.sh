#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats each manual page as man does and fails on any warning, as the
# package check's lintian would.
#   man_warnings_test.sh PAGE...
set -uo pipefail
status=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ ! -s "$page" ]; then
    echo "FAIL: $page is missing or empty"
    status=1
  elif [ -n "$warnings" ]; then
    echo "FAIL: $page:"
    echo "$warnings"
    status=1
  fi
done
exit $status
