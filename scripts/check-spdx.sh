#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the project's source files that do not say under which licence they
# are, and fails when there is any. With --fix it adds the line instead.
#   scripts/check-spdx.sh [--fix] [SOURCE_DIR]
# Source files are *.cpp, *.h, *.cmake, CMakeLists.txt and *.sh in the
# project's own folders; build folders (a folder holding a CMakeCache.txt),
# the test pictures and the fuzz inputs are left out. The
# line must be among a file's first three; --fix puts it first, after a
# "#!" line if there is one.
set -euo pipefail

licence="SPDX-License-Identifier: GPL-3.0-or-later"
fix=no
if [ "${1:-}" = "--fix" ]; then
  fix=yes
  shift
fi
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Build folders are recognised by their cache, at the top or one level down.
prune=(-name .git -o -path ./tests/data -o -path ./fuzz/corpus -o -path ./fuzz/regressions)
for cache in ./*/CMakeCache.txt ./*/*/CMakeCache.txt; do
  [ -e "$cache" ] && prune+=(-o -path "$(dirname "$cache")")
done

missing=0
while IFS= read -r -d '' file; do
  mapfile -t -n 3 first <"$file"
  [[ "${first[*]}" == *"$licence"* ]] && continue
  if [ $fix = no ]; then
    echo "$file"
    missing=$((missing + 1))
    continue
  fi
  case "$file" in
    *.cpp | *.h) line="// $licence" ;;
    *) line="# $licence" ;;
  esac
  tmp=$(mktemp "$file.XXXXXX")
  if [[ "${first[0]:-}" == '#!'* ]]; then
    { head -n 1 -- "$file"; echo "$line"; tail -n +2 -- "$file"; } >"$tmp"
  else
    { echo "$line"; cat -- "$file"; } >"$tmp"
  fi
  # The file keeps its permissions (scripts stay executable).
  chmod --reference="$file" "$tmp"
  mv -- "$tmp" "$file"
  echo "added to $file"
done < <(find . \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cmake' -o -name CMakeLists.txt \
                   -o -name '*.sh' \) -print0 | sort -z)

if [ $missing -gt 0 ]; then
  echo "check-spdx: $missing file(s) above lack the line \"$licence\";" \
    "scripts/check-spdx.sh --fix adds it" >&2
  exit 1
fi
