#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pads one picture to the 4x6 shape with libvips or ImageMagick, the way a
# shell batch over a folder would do it: read the picture's size, work out
# the padded size, then run the tool on that one file.
#
#   pad-one.sh libvips|imagemagick OUTPUT_FOLDER INPUT
#
# INPUT comes last so that xargs can append it. The output is named like
# velmora-fit names it in a folder: the input's name with .jpg.
set -euo pipefail

if [[ $# -ne 3 ]]; then
  echo "usage: $0 libvips|imagemagick OUTPUT_FOLDER INPUT" >&2
  exit 2
fi
tool=$1 folder=$2 input=$3
convert=${IM_CONVERT:-/usr/bin/convert}
identify=${IM_IDENTIFY:-/usr/bin/identify}

name=${input##*/}
output="$folder/${name%.*}.jpg"

# Each tool reads the size with its own header reader; that start-up is part
# of what a batch like this costs.
case $tool in
  libvips)
    w=$(vipsheader -f width "$input")
    h=$(vipsheader -f height "$input")
    ;;
  imagemagick)
    read -r w h < <("$identify" -ping -format '%w %h\n' "$input")
    ;;
  *)
    echo "$0: unknown tool '$tool'" >&2
    exit 2
    ;;
esac

# The same arithmetic as velmora's fit, in the same order of operations and
# in doubles, so that the rounding lands on the same pixel. 4x6 is a ratio
# of 1.5; the long side of the picture stays on its long side.
read -r W H < <(awk -v w="$w" -v h="$h" -v r=1.5 'BEGIN {
  nw = w; nh = h
  if (h < w) { old = w / h; if (r < old) nh = (h * old) / r; else nw = (w * r) / old }
  else       { old = h / w; if (r < old) nw = (w * old) / r; else nh = (h * r) / old }
  W = int(nw + 0.5); if (W < w) W = w
  H = int(nh + 0.5); if (H < h) H = h
  print W, H
}')

case $tool in
  libvips)
    exec vips gravity "$input" "${output}[Q=100]" centre "$W" "$H" \
      --extend background --background '255 255 255'
    ;;
  imagemagick)
    exec "$convert" "$input" -background white -gravity center -extent "${W}x${H}" \
      -sampling-factor 1x1 -quality 100 "$output"
    ;;
esac
