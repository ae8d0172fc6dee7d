#!/usr/bin/env bash
# Builds everything and shows the program at work: a demo photograph padded
# to a 4x6 print.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target velmora-fit velmora-demo-picture

demo="${TMPDIR:-/tmp}/velmora-demo"
mkdir -p "$demo"
build/tools/velmora-demo-picture "$demo/demo.jpg"
build/cli/velmora-fit -s 4x6 "$demo/demo.jpg" -o "$demo/demo-4x6.jpg"
echo
echo "The padded picture is $demo/demo-4x6.jpg"
