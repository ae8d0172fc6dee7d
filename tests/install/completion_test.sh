#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Completes velmora-fit command lines as bash would and checks the offers.
#   completion_test.sh COMPLETION_FILE
set -uo pipefail
source "$1"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/holiday.jpg" "$folder/holiday.png"
status=0

# expect "OFFERS" WORD... : completes the last word of the line and compares
# the offers in any order.
sorted() { printf '%s\n' "$@" | LC_ALL=C sort | paste -sd ' '; }
expect() {
  local want
  want=$(sorted $1)
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _velmora_fit
  local got
  got=$(sorted "${COMPREPLY[@]}")
  if [ "$got" != "$want" ]; then
    echo "FAIL: [$*] offered [$got], expected [$want]"
    status=1
  fi
}

all_sizes="3x5 4x6 5x7 8x10 11x14 12x18 16x20 20x30 10x15cm 13x18cm 15x20cm 20x30cm A4 A5 130x180mm"
expect "$all_sizes" velmora-fit -s ""
expect "$all_sizes" velmora-fit --size ""
expect "11x14 12x18 16x20 10x15cm 13x18cm 15x20cm 130x180mm" velmora-fit -s 1
expect "13x18cm 130x180mm" velmora-fit --size = 13
expect "$all_sizes" velmora-fit --size =
expect "A4 A5" velmora-fit -b red -s A
expect "-s13x18cm -s130x180mm" velmora-fit -s13
expect "--files-from" velmora-fit --files
expect "--threshold" velmora-fit -a --th
expect "--base --border-color" velmora-fit --b
expect "tsv jsonl" velmora-fit --report-format ""
expect "jsonl" velmora-fit --report-format = j
expect "" velmora-fit --shard ""
expect "--report --report-format" velmora-fit --rep
expect "$folder/holiday.jpg $folder/holiday.png" velmora-fit --report "$folder/hol"
expect "" velmora-fit -t ""
expect "$folder/holiday.jpg $folder/holiday.png" velmora-fit "$folder/hol"
expect "$folder/holiday.jpg $folder/holiday.png" velmora-fit -s 4x6 -o "$folder/hol"
expect "$folder/holiday.jpg $folder/holiday.png" velmora-fit --files-from "$folder/h"
expect "--quality" velmora-fit --qu
expect "--max-size --memory --min-dpi" velmora-fit --m
expect "--frame --files-from" velmora-fit --f
expect "" velmora-fit --frame ""
expect "" velmora-fit --max-size = ""
expect "--srgb --strip --shard --size" velmora-fit --s
expect "" velmora-fit --min-dpi ""
exit $status
