#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/check-spdx.sh on a small made-up tree: it must name exactly
# the source files without the licence line, and --fix must add the line in
# the right place and leave everything else as it was.
#   check_spdx_test.sh CHECK_SPDX_SCRIPT
set -uo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
licence="SPDX-License-Identifier: GPL-3.0-or-later"

mkdir -p "$tree"/{engine,scripts,cmake,tests/data,fuzz/corpus,build,build-x/sub}
printf 'int a;\n' >"$tree/engine/a.cpp"
printf '// %s\n#pragma once\n' "$licence" >"$tree/engine/b.h"
printf '#!/usr/bin/env bash\necho x\n' >"$tree/scripts/x.sh"
chmod 755 "$tree/scripts/x.sh"
printf 'set(y 1)\n' >"$tree/cmake/y.cmake"
printf 'project(p)\n' >"$tree/CMakeLists.txt"
# Not the project's own sources: test data, fuzz inputs, build folders.
printf 'int z;\n' >"$tree/tests/data/z.cpp"
printf 'int q;\n' >"$tree/fuzz/corpus/q.h"
touch "$tree/build/CMakeCache.txt" "$tree/build-x/CMakeCache.txt"
printf 'int g;\n' >"$tree/build/gen.cpp"
printf 'int g;\n' >"$tree/build-x/sub/gen.cpp"
printf 'notes\n' >"$tree/notes.txt"
lacking="./CMakeLists.txt ./cmake/y.cmake ./engine/a.cpp ./scripts/x.sh"

listed=$(bash "$script" "$tree" 2>/dev/null)
[ $? -ne 0 ] || fail "the check passed with files lacking the line"
[ "$(echo $listed)" = "$lacking" ] || fail "the check listed '$(echo $listed)', not '$lacking'"

bash "$script" --fix "$tree" >/dev/null || fail "--fix failed"
bash "$script" "$tree" >/dev/null 2>&1 || fail "the check failed after --fix"

# expect FILE LINE...: the file's lines are exactly these.
expect() {
  local file=$1
  shift
  [ "$(cat "$tree/$file")" = "$(printf '%s\n' "$@")" ] || fail "$file reads: $(cat "$tree/$file")"
}
expect engine/a.cpp "// $licence" 'int a;'
expect engine/b.h "// $licence" '#pragma once'
expect scripts/x.sh '#!/usr/bin/env bash' "# $licence" 'echo x'
expect cmake/y.cmake "# $licence" 'set(y 1)'
expect CMakeLists.txt "# $licence" 'project(p)'
expect tests/data/z.cpp 'int z;'
expect fuzz/corpus/q.h 'int q;'
expect build/gen.cpp 'int g;'
expect build-x/sub/gen.cpp 'int g;'
expect notes.txt notes
[ -x "$tree/scripts/x.sh" ] || fail "scripts/x.sh is no longer executable"
[ "$(find "$tree" -name '*.??????' | wc -l)" = 0 ] || fail "temporary files left: $(find "$tree" -name '*.??????')"

[ $status -eq 0 ] && echo "check-spdx: all cases passed"
exit $status
