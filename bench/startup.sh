#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times velmora-fit from start to a written picture on a tiny JPEG, where
# starting the program is nearly all of the work: the libraries it loads,
# its set-up, and one small picture decoded and written.
#
#   bench/startup.sh [VELMORA_FIT ...]
#
# Each program given (default: the one in build/) runs ROUNDS rounds of
# RUNS runs, the programs taking turns round by round so that a drift in
# the machine's speed touches them alike; the median round is shown, as
# milliseconds per run. Settings through the environment: ROUNDS (default
# 7), RUNS (default 50).
set -euo pipefail

REPO_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ROUNDS=${ROUNDS:-7}
RUNS=${RUNS:-50}
programs=("$@")
((${#programs[@]} > 0)) || programs=("$REPO_DIR/build/cli/velmora-fit")
for p in "${programs[@]}"; do
  [[ -x $p ]] || { echo "startup.sh: $p is not a program" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
# 64 x 48 pixels of grey, made by libjpeg-turbo's own cjpeg from a PPM. (At
# that size velmora-fit warns that the print may be soft; the warning is not
# wanted here.)
{ printf 'P6\n64 48\n255\n'; head -c $((64 * 48 * 3)) /dev/zero | tr '\0' '\200'; } >"$work/tiny.ppm"
cjpeg -quality 90 -outfile "$work/tiny.jpg" "$work/tiny.ppm"

declare -A rounds
for ((r = 0; r < ROUNDS; r++)); do
  for i in "${!programs[@]}"; do
    start=$EPOCHREALTIME
    for ((n = 0; n < RUNS; n++)); do
      "${programs[i]}" "$work/tiny.jpg" -o "$work/out.jpg" >/dev/null 2>&1
    done
    end=$EPOCHREALTIME
    rounds[$i]+="$(awk -v s="$start" -v e="$end" -v n="$RUNS" 'BEGIN { printf "%.3f", (e - s) * 1000 / n }') "
  done
done
for i in "${!programs[@]}"; do
  median=$(tr ' ' '\n' <<<"${rounds[$i]}" | grep . | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
  printf '%8s ms a run (median of %d rounds of %d; rounds: %s)  %s\n' \
    "$median" "$ROUNDS" "$RUNS" "${rounds[$i]% }" "${programs[i]}"
done
