#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a folder job in the window against velmora-fit on the same folder:
# the window runs offscreen, its dialogs answered with the two folders, its
# progress window and rows the real ones (build/window_folder_job, built by
# `cmake --build build --target window_folder_job`).
#
#   bench/window-vs-fit.sh [FOLDER]
#
# FOLDER holds the photographs (default: 20 copies of the 12-megapixel
# photograph that bench/run.sh prepares, made under $VELMORA_BENCH_CACHE).
# Runs alternate, window then velmora-fit, VELMORA_BENCH_RUNS times (default
# 5) after one uncounted pair; the medians and their ratio go to standard
# output.
set -euo pipefail

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(dirname "$BENCH_DIR")
CACHE=${VELMORA_BENCH_CACHE:-/tmp/velmora-bench}
RUNS=${VELMORA_BENCH_RUNS:-5}
WINDOW=$REPO_DIR/build/window_folder_job
FIT=$REPO_DIR/build/cli/velmora-fit

say() { printf '%s\n' "$*" >&2; }
die() { say "window-vs-fit.sh: $*"; exit 1; }

[[ $RUNS =~ ^[1-9][0-9]*$ ]] || die "VELMORA_BENCH_RUNS must be a whole number above 0"
[[ -x $WINDOW && -x $FIT ]] ||
  die "build first: cmake --build build --target window_folder_job velmora-fit"

folder=${1:-}
if [[ -z $folder ]]; then
  photo=$CACHE/photo-12mp.jpg
  [[ -s $photo ]] || die "no $photo: run bench/run.sh once, or name a folder"
  folder=$CACHE/folder-20
  mkdir -p "$folder"
  for i in $(seq -w 1 20); do [[ -s $folder/p$i.jpg ]] || cp "$photo" "$folder/p$i.jpg"; done
fi
[[ -d $folder ]] || die "$folder: no such folder"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall seconds of one run, its output folder emptied first.
timed() {
  local out=$1
  shift
  rm -rf "$out" && mkdir -p "$out"
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || die "failed: $*"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

export QT_QPA_PLATFORM=offscreen
window_times=() fit_times=()
for ((i = 0; i <= RUNS; i++)); do
  w=$(timed "$work/window" "$WINDOW" "$folder" "$work/window")
  f=$(timed "$work/fit" "$FIT" "$folder" -o "$work/fit")
  ((i == 0)) && continue  # the warm-up pair
  window_times+=("$w") fit_times+=("$f")
  say "run $i: window $w s, velmora-fit $f s"
done
wm=$(printf '%s\n' "${window_times[@]}" | median)
fm=$(printf '%s\n' "${fit_times[@]}" | median)
printf 'folder %s: window %.3f s, velmora-fit %.3f s (medians of %d), ratio %.3f\n' \
  "$folder" "$wm" "$fm" "$RUNS" "$(awk -v a="$wm" -v b="$fm" 'BEGIN { print a / b }')"
