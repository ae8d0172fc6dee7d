#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes one benchmark picture from a wallpaper photograph.
#
#   make-photo.sh jpeg|png SOURCE OUTPUT WIDTH HEIGHT SEED
#
# The source is scaled to cover WIDTH x HEIGHT and cut to exactly that size
# around its centre. The wallpapers are at most 2560 pixels wide, so the big
# sizes are enlargements, and an enlarged picture is far smoother than what a
# camera gives: it would compress much better and so decode and encode faster
# than a real photo of the same size. A light Gaussian grain, like a sensor's,
# brings it back to about what a camera writes (4 to 5 MB for 12 MP at
# quality 92). SEED keeps the grain the same from one preparation to the next.
#
# JPEG files are written the way a camera writes them: quality 92, 4:2:0
# chroma, baseline. PNG files are 8-bit RGB without alpha.
#
# The picture is written under a temporary name and renamed at the end, so a
# preparation that was interrupted never leaves a half-written file behind
# that a later run would take for a finished one.
set -euo pipefail

if [[ $# -ne 6 ]]; then
  echo "usage: $0 jpeg|png SOURCE OUTPUT WIDTH HEIGHT SEED" >&2
  exit 2
fi
kind=$1 source=$2 output=$3 width=$4 height=$5 seed=$6
convert=${IM_CONVERT:-/usr/bin/convert}

[[ -s $output ]] && exit 0

case $kind in
  jpeg) format=(-quality 92 -sampling-factor "2x2,1x1,1x1" -interlace none "JPEG:$output.part") ;;
  png) format=(-define png:color-type=2 -define png:bit-depth=8 "PNG24:$output.part") ;;
  *) echo "$0: unknown kind '$kind'" >&2; exit 2 ;;
esac

# -quiet hides harmless warnings about the wallpapers' own metadata, which
# -strip throws away anyway.
"$convert" -quiet "$source" -strip -colorspace sRGB \
  -filter Lanczos -resize "${width}x${height}^" -gravity center -extent "${width}x${height}" \
  -seed "$seed" -attenuate 0.5 +noise Gaussian \
  "${format[@]}"
mv -f "$output.part" "$output"
