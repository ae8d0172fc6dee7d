#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times velmora-fit against libvips and ImageMagick doing the same job: pad a
# photograph with white on two opposite sides to the 4x6 shape and write a
# JPEG at quality 100 with 4:4:4 chroma. Beside them, a floor: libjpeg-turbo's
# own djpeg and cjpeg on one core, decoding the photograph's JPEG and coding
# it again at quality 100 with 4:4:4 chroma, without padding, which is the
# codecs' work alone that none of the tools can go below on one core.
#
#   bench/run.sh
#
# Settings, all optional, through the environment:
#   VELMORA_BENCH_CACHE   where the test photographs are kept between runs
#                         (default /tmp/velmora-bench)
#   VELMORA_BENCH_RUNS    counted runs per tool and case (default 5)
#   VELMORA_BENCH_WARMUP  uncounted runs before them (default 1)
#   VELMORA_BENCH_FOLDER_RUNS  counted runs for the 20-photo folder
#                         (default 3: one round of it takes half a minute)
#   VELMORA_FIT           the velmora-fit to time (default: the one in build/)
#   VELMORA_BENCH_ONLY    run only these cases, by key, separated by spaces
#                         (j12 j24 j48 j48p p12 h12 g12 w12 t12 folder auto limit;
#                         default all); only the photographs they need are made
#
# The photographs are made from Debian's wallpaper packages, so nothing is
# fetched but Debian packages. The results table goes to standard output,
# progress to standard error.
set -euo pipefail

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(dirname "$BENCH_DIR")
CACHE=${VELMORA_BENCH_CACHE:-/tmp/velmora-bench}
RUNS=${VELMORA_BENCH_RUNS:-5}
WARMUP=${VELMORA_BENCH_WARMUP:-1}
FOLDER_RUNS=${VELMORA_BENCH_FOLDER_RUNS:-3}
VELMORA=${VELMORA_FIT:-$REPO_DIR/build/cli/velmora-fit}
# Debian's ImageMagick lives in /usr/bin. It is called there by its full
# path so that some other program named convert earlier in PATH is never
# timed in its place. The helper scripts read the same variables.
export IM_CONVERT=/usr/bin/convert
export IM_IDENTIFY=/usr/bin/identify
TIME=/usr/bin/time
# The padded shape: 4x6 inches, a ratio of 1.5.
SIZE=4x6
FOLDER_COUNT=20

say() { printf '%s\n' "$*" >&2; }
die() { say "run.sh: $*"; exit 1; }

for n in "$RUNS" "$WARMUP" "$FOLDER_RUNS"; do
  [[ $n =~ ^[0-9]+$ ]] || die "run counts must be whole numbers, not '$n'"
done
((RUNS > 0 && FOLDER_RUNS > 0)) || die "at least one counted run is needed"

# ---------------------------------------------------------------------------
# Tools and photographs from Debian
# ---------------------------------------------------------------------------

# Installs what is missing, with Debian's own package manager. Recommended
# packages are left out: the benchmark needs the command-line tools and the
# pictures, not the desktops they come with.
install_missing() {
  local need=()
  [[ -d /usr/share/backgrounds/mate/nature ]] || need+=(mate-backgrounds)
  [[ -d /usr/share/wallpapers/EveningGlow ]] || need+=(plasma-workspace-wallpapers)
  if ! command -v vips >/dev/null || ! command -v vipsheader >/dev/null; then
    need+=(libvips-tools)
  fi
  [[ -x $IM_CONVERT && -x $IM_IDENTIFY ]] || need+=(imagemagick)
  [[ -x $TIME ]] || need+=(time)
  command -v heif-enc >/dev/null || need+=(libheif-examples)
  command -v cwebp >/dev/null || need+=(webp)
  if ! command -v djpeg >/dev/null || ! command -v cjpeg >/dev/null || ! command -v jpegtran >/dev/null; then
    need+=(libjpeg-turbo-progs)
  fi
  ((${#need[@]} == 0)) && return 0

  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  say "Installing ${need[*]}"
  # A fresh machine may have no package lists yet; read them only then.
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends "${need[@]}"; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends "${need[@]}"
  fi
}

# The largest landscape picture of a Plasma wallpaper; they come in one
# file per screen size, named WIDTHxHEIGHT.
plasma_photo() {
  local dir=/usr/share/wallpapers/$1/contents/images best='' best_w=0 f name w h
  for f in "$dir"/*.jpg "$dir"/*.png; do
    [[ -e $f ]] || continue
    name=${f##*/}
    name=${name%.*}
    w=${name%%x*}
    h=${name#*x}
    [[ $w =~ ^[0-9]+$ && $h =~ ^[0-9]+$ ]] || continue
    if ((w > h && w > best_w)); then
      best=$f
      best_w=$w
    fi
  done
  printf '%s\n' "$best"
}

# Path of a source photograph, from an entry like plasma:EveningGlow or
# mate:Garden. Prints nothing when the wallpaper is not installed.
source_photo() {
  local pack=${1%%:*} name=${1#*:}
  case $pack in
    plasma) plasma_photo "$name" ;;
    mate) [[ -f /usr/share/backgrounds/mate/nature/$name.jpg ]] &&
      printf '%s\n' "/usr/share/backgrounds/mate/nature/$name.jpg" ;;
  esac
  return 0
}

# Wallpapers that are photographs (the packages also hold drawings and
# renderings, which would not behave like a camera's pictures). The small
# ones come last so that they are used only if some others are missing.
PHOTOS=(
  plasma:EveningGlow plasma:FallenLeaf plasma:ColdRipple mate:Garden
  plasma:BytheWater mate:LadyBird plasma:ColorfulCups mate:YellowFlower
  plasma:DarkestHour mate:TwoWings plasma:Kite mate:Aqua plasma:Path
  mate:RainDrops plasma:OneStandsOut mate:Wood plasma:summer_1am
  mate:Blinds plasma:Grey mate:Storm mate:FreshFlower mate:Dune
  mate:GreenMeadow
)

# The test pictures. Their shape is 4:3 (1.333), as on most phones and
# compact cameras: a border has to be added for 4x6. A 24 MP camera is
# usually 3:2 (6000x4000), which is already the 4x6 shape and would need no
# border, so the 24 MP case keeps the 4:3 shape too.
J12=$CACHE/photo-12mp.jpg   # 4000 x 3000
J24=$CACHE/photo-24mp.jpg   # 5664 x 4248
J48=$CACHE/photo-48mp.jpg   # 8000 x 6000
J48P=$CACHE/photo-48mp-progressive.jpg  # the same, its scans made progressive
P12=$CACHE/photo-12mp.png   # 4000 x 3000, 8-bit RGB
FOLDER=$CACHE/folder        # 20 different photographs, 4000 x 3000 each
# The 12 MP photograph in the formats phones, cameras and web pages give.
H12=$CACHE/photo-12mp.heic  # HEVC, quality 90, one image
G12=$CACHE/photo-12mp-grid.heic  # HEVC, quality 90, in 512 x 512 tiles as a phone writes it
W12=$CACHE/photo-12mp.webp  # lossy, quality 90
T12=$CACHE/photo-12mp.tiff  # 8-bit RGB, LZW
ONLY=${VELMORA_BENCH_ONLY:-}

# Whether a case is to run.
wanted() { [[ -z $ONLY || " $ONLY " == *" $1 "* ]]; }

prepare_photos() {
  mkdir -p "$CACHE" "$FOLDER"
  local main png jobs=() entry src i=0
  main=$(source_photo plasma:EveningGlow)
  png=$(source_photo plasma:FallenLeaf)
  [[ -n $main && -n $png ]] || die "the Plasma wallpapers EveningGlow and FallenLeaf are missing"

  # Six words per picture: kind, source, output, width, height, seed. The
  # pictures are made in parallel, one per core; make-photo.sh skips any
  # that is already there.
  jobs+=("jpeg" "$main" "$J12" 4000 3000 12)
  if wanted j24; then jobs+=("jpeg" "$main" "$J24" 5664 4248 24); fi
  if wanted j48 || wanted j48p; then jobs+=("jpeg" "$main" "$J48" 8000 6000 48); fi
  if wanted p12; then jobs+=("png" "$png" "$P12" 4000 3000 120); fi
  wanted folder || i=$FOLDER_COUNT
  for entry in "${PHOTOS[@]}"; do
    ((i < FOLDER_COUNT)) || break
    src=$(source_photo "$entry")
    [[ -n $src ]] || continue
    i=$((i + 1))
    jobs+=("jpeg" "$src" "$(printf '%s/photo-%02d-%s.jpg' "$FOLDER" "$i" "${entry#*:}")" 4000 3000 "$i")
  done
  ((i == FOLDER_COUNT)) || die "only $i of the $FOLDER_COUNT wallpaper photographs are installed"

  local missing=0 k
  for ((k = 2; k < ${#jobs[@]}; k += 6)); do
    [[ -s ${jobs[k]} ]] || missing=$((missing + 1))
  done
  if ((missing > 0)); then
    say "Preparing $missing test photographs in $CACHE (once; kept for later runs)"
    printf '%s\0' "${jobs[@]}" |
      xargs -0 -n 6 -P "$(nproc)" "$BENCH_DIR/make-photo.sh"
  fi
  derive_photos
  wanted folder || return 0
  # Only the files this script makes belong in the folder case.
  local count
  count=$(find "$FOLDER" -maxdepth 1 -type f -name 'photo-*.jpg' | wc -l)
  ((count == FOLDER_COUNT)) ||
    die "$FOLDER holds $count photographs instead of $FOLDER_COUNT; remove it to make it anew"
}

# The 12 MP photograph in the other formats, each made once from the JPEG
# with the format's own tool (ImageMagick for TIFF) under a temporary name.
derive_photos() {
  if wanted h12 && [[ ! -s $H12 ]]; then
    say "Making $H12"
    heif-enc -q 90 "$J12" -o "$H12.part.heic" >/dev/null
    mv -f "$H12.part.heic" "$H12"
  fi
  if wanted g12 && [[ ! -s $G12 ]]; then
    say "Making $G12"
    # libheif's own tools write no grids; the repository's helper does.
    cmake --build "$REPO_DIR/build" --target make_grid_heic >&2
    "$REPO_DIR/build/make_grid_heic" "$J12" "$G12.part.heic"
    mv -f "$G12.part.heic" "$G12"
  fi
  if wanted j48p && [[ ! -s $J48P ]]; then
    say "Making $J48P"
    # The same coefficients in progressive scans, as cameras and web pages
    # sometimes write them: the decoder reads every scan before the first row.
    jpegtran -progressive -copy all -outfile "$J48P.part" "$J48"
    mv -f "$J48P.part" "$J48P"
  fi
  if wanted w12 && [[ ! -s $W12 ]]; then
    say "Making $W12"
    cwebp -quiet -q 90 "$J12" -o "$W12.part"
    mv -f "$W12.part" "$W12"
  fi
  if wanted t12 && [[ ! -s $T12 ]]; then
    say "Making $T12"
    "$IM_CONVERT" "$J12" -compress LZW "TIFF:$T12.part"
    mv -f "$T12.part" "$T12"
  fi
  return 0
}

# ---------------------------------------------------------------------------
# Measuring
# ---------------------------------------------------------------------------

# Runs a command under /usr/bin/time and appends "wall-seconds peak-RSS-KB"
# to the file named first. The command's own output is not wanted, except
# when it fails.
measure() {
  local record=$1
  shift
  if ! "$TIME" -f '%e %M' -o "$WORK/time.txt" "$@" >"$WORK/cmd.out" 2>"$WORK/cmd.err"; then
    say "failed: $*"
    cat "$WORK/cmd.out" "$WORK/cmd.err" "$WORK/time.txt" >&2 || true
    exit 1
  fi
  # On success the last line is the measurement.
  tail -n 1 "$WORK/time.txt" >>"$record"
  # Let the output reach the disk now rather than during the next run.
  sync
}

# Median of the numbers on standard input (the mean of the middle two when
# their count is even).
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    if (NR % 2) printf "%.6f\n", v[(NR + 1) / 2]
    else printf "%.6f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2
  }'
}

# Column N of the counted runs of a record file (the warm-up runs are the
# first lines).
counted() { tail -n "+$((WARMUP + 1))" "$1" | awk -v c="$2" '{ print $c }'; }

# "New x" and "New y" of the one row of velmora-fit's table on standard
# input. Its columns are separated by two spaces or more; a name holds at
# most single spaces.
table_new_size() {
  awk -F '  +' 'NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
                NR == 2 { print $(col["New x"]), $(col["New y"]); exit }'
}

# CPU seconds the whole machine has been busy since it started.
machine_cpu() {
  awk -v hz="$(getconf CLK_TCK)" '$1 == "cpu" { printf "%.2f\n", ($2 + $3 + $4 + $7 + $8) / hz }' /proc/stat
}

# Sets OWN_CPU to the CPU seconds used so far by this script and the
# processes it has waited for. It must run in the script's own shell, not in
# a $(...) subshell, whose count of waited-for processes starts from zero.
own_cpu() {
  times >"$WORK/times.txt"
  OWN_CPU=$(awk '{ for (i = 1; i <= NF; i++) { f = $i; sub(/s$/, "", f); split(f, p, "m"); sum += p[1] * 60 + p[2] } }
                 END { printf "%.2f\n", sum }' "$WORK/times.txt")
}

# ---------------------------------------------------------------------------
# The results table
# ---------------------------------------------------------------------------

ROWS=()
TOOL_NAMES=([1]=velmora [2]=libvips [3]=ImageMagick [4]="floor: djpeg|cjpeg, 1 core"
  [5]="libheif decoding alone")

# Adds the rows of one case: per tool its median wall time, the fastest and
# slowest counted run, its median peak memory, and velmora's time and memory
# divided by that tool's (below 1: velmora is faster or smaller). A tool's
# name can carry a note, given as the fifth argument, on the rows of the
# tools other than velmora.
add_rows() {
  local label=$1 size=$2 record=$3 tools=$4 note=${5:-} t
  local v_time v_mem time mem spread r_time r_mem name
  v_time=$(counted "$record.1" 1 | median)
  v_mem=$(counted "$record.1" 2 | median)
  for ((t = 1; t <= tools; t++)); do
    time=$(counted "$record.$t" 1 | median)
    mem=$(counted "$record.$t" 2 | median)
    spread=$(counted "$record.$t" 1 | sort -g |
      awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f-%.2f", lo, hi }')
    name=${TOOL_NAMES[t]}
    r_time=-
    r_mem=-
    if ((t > 1)); then
      name+=$note
      r_time=$(awk -v a="$v_time" -v b="$time" 'BEGIN { printf "%.2f", a / b }')
      r_mem=$(awk -v a="$v_mem" -v b="$mem" 'BEGIN { printf "%.2f", a / b }')
    fi
    ROWS+=("$label|$size|$name|$(printf '%.2f' "$time")|$spread|$(awk -v k="$mem" 'BEGIN { printf "%.1f", k / 1024 }')|$r_time|$r_mem")
    # The case and its size are written on its first row only.
    label=''
    size=''
  done
}

print_table() {
  local header="case|padded size|tool|wall s|wall min-max|peak RSS MiB|time velmora/tool|RSS velmora/tool"
  printf '%s\n' "$header" "${ROWS[@]}" | awk -F '|' '
    { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } n = NR; nf = NF }
    END {
      for (r = 1; r <= n; r++) {
        line = ""
        for (i = 1; i <= nf; i++) {
          # Text reads from the left, numbers line up on the right.
          if (i <= 3) line = line sprintf("%-" w[i] "s", cell[r, i])
          else line = line sprintf("%" w[i] "s", cell[r, i])
          if (i < nf) line = line "  "
        }
        sub(/ +$/, "", line)
        print line
        if (r == 1) { rule = line; gsub(/./, "-", rule); print rule }
      }
    }'
}

# ---------------------------------------------------------------------------
# Checking the outputs
# ---------------------------------------------------------------------------

CHECKS=()
PROBLEMS=0

# "WIDTHxHEIGHT SAMPLING" of a JPEG, from its header only.
jpeg_shape() { "$IM_IDENTIFY" -ping -format '%wx%h %[jpeg:sampling-factor]' "$1"; }

# Largest and root-mean-square difference between two pictures of the same
# size, per channel value. It shows whether the picture sits at the same place
# in both: a shift of one pixel makes the largest difference jump.
pixel_difference() {
  local a=$1 b=$2 n
  vips subtract "$a" "$b" "$WORK/diff.v"
  vips stats "$WORK/diff.v" "$WORK/stats.mat"
  n=$(($(vipsheader -f width "$a") * $(vipsheader -f height "$a") * $(vipsheader -f bands "$a")))
  rm -f "$WORK/diff.v"
  # Row 2 of the matrix covers all bands: min max sum sum2 mean sd ...
  awk -v n="$n" 'NR == 2 { m = -$1 > $2 ? -$1 : $2; printf "max %d, rms %.2f", m, sqrt($4 / n) }' "$WORK/stats.mat"
}

# Checks the last run's three outputs of a single-picture case: the same
# padded size everywhere, the size velmora reported, and 4:4:4 from velmora.
check_case() {
  local label=$1 want=$2 v=$3 l=$4 i=$5 sv sl si
  sv=$(jpeg_shape "$v")
  sl=$(jpeg_shape "$l")
  si=$(jpeg_shape "$i")
  local note=ok
  if [[ ${sv%% *} != "$want" || ${sl%% *} != "$want" || ${si%% *} != "$want" ]]; then
    note="SIZE MISMATCH (velmora reported $want)"
    PROBLEMS=$((PROBLEMS + 1))
  elif [[ ${sv#* } != 1x1,1x1,1x1 ]]; then
    note="velmora NOT 4:4:4"
    PROBLEMS=$((PROBLEMS + 1))
  fi
  CHECKS+=("$label: velmora $sv; libvips $sl; ImageMagick $si -> $note")
  if [[ $note == ok ]]; then
    CHECKS+=("    pixels, velmora vs libvips: $(pixel_difference "$v" "$l"); vs ImageMagick: $(pixel_difference "$v" "$i")")
  fi
}

# ---------------------------------------------------------------------------
# The cases
# ---------------------------------------------------------------------------

# The floor: the JPEG decoded and coded again at quality 100, 4:4:4, by
# libjpeg-turbo's own tools, both on the first core. Its arguments are the
# JPEG and the output.
FLOOR=(taskset -c 0 sh -c 'djpeg "$1" | cjpeg -quality 100 -sample 1x1 -outfile "$2"' floor)

# One picture, three tools, the same padded size, and the floor for the
# JPEG the picture was made from (the fourth argument; none for a picture
# made from no JPEG). A HEIC also has libheif's decoding of it alone, to
# RGB in memory (a fifth argument of "heif"). The runs go round the tools
# in turn (velmora, libvips, ImageMagick, floor, velmora, ...) so that a
# slow spell of the machine falls on all of them alike.
single_case() {
  local label=$1 input=$2 key=$3 floor_jpeg=${4:-} heif=${5:-} out=$WORK/out size w h r tools=3
  rm -rf "$out"
  mkdir "$out"
  # The padded size is the one velmora reports; the others are given it.
  size=$("$VELMORA" -s "$SIZE" "$input" -o "$out/velmora.jpg" | table_new_size)
  read -r w h <<<"$size"
  [[ $w =~ ^[0-9]+$ && $h =~ ^[0-9]+$ ]] || die "no padded size in velmora-fit's table for $input"
  say "$label: ${w}x${h}, $WARMUP + $RUNS runs per tool"

  local record=$WORK/$key
  : >"$record.1"
  : >"$record.2"
  : >"$record.3"
  : >"$record.4"
  : >"$record.5"
  [[ -z $floor_jpeg ]] || tools=4
  if [[ -n $heif ]]; then
    cmake --build "$REPO_DIR/build" --target heif_decode_only >&2
    tools=5
  fi
  for ((r = 0; r < WARMUP + RUNS; r++)); do
    rm -f -- "$out"/*
    measure "$record.1" "$VELMORA" -s "$SIZE" "$input" -o "$out/velmora.jpg"
    measure "$record.2" vips gravity "$input" "$out/libvips.jpg[Q=100]" centre "$w" "$h" \
      --extend background --background '255 255 255'
    measure "$record.3" "$IM_CONVERT" "$input" -background white -gravity center \
      -extent "${w}x${h}" -sampling-factor 1x1 -quality 100 "$out/imagemagick.jpg"
    if ((tools >= 4)); then measure "$record.4" "${FLOOR[@]}" "$floor_jpeg" "$out/floor.jpg"; fi
    if ((tools == 5)); then measure "$record.5" "$REPO_DIR/build/heif_decode_only" "$input"; fi
  done
  add_rows "$label" "${w}x${h}" "$record" "$tools"
  check_case "$label" "${w}x${h}" "$out/velmora.jpg" "$out/libvips.jpg" "$out/imagemagick.jpg"
  rm -rf "$out"
}

# velmora with its border colour taken from the picture's edge. It has to
# hold the whole picture for that, so it is shown apart, for information.
auto_border_case() {
  local label=$1 input=$2 key=$3 out=$WORK/out r
  rm -rf "$out"
  mkdir "$out"
  say "$label: velmora only, $WARMUP + $RUNS runs"
  : >"$WORK/$key.1"
  for ((r = 0; r < WARMUP + RUNS; r++)); do
    rm -f -- "$out"/*
    measure "$WORK/$key.1" "$VELMORA" -s "$SIZE" -a "$input" -o "$out/velmora.jpg"
  done
  add_rows "$label" "$(jpeg_shape "$out/velmora.jpg" | cut -d ' ' -f 1)" "$WORK/$key" 1
  rm -rf "$out"
}

# velmora with a file-size limit against velmora without one, on the same
# photograph: a limit the quality-100 file fits ("roomy": one coding, while
# a copy of the decoded rows is kept) and one it does not ("tight": half that
# size, so the quality is searched, up to eight codings). Each limited run is timed beside an
# unlimited one, in turn, and the ratio is limited over unlimited.
size_limit_case() {
  local label=$1 input=$2 key=$3 out=$WORK/out r full limit kind
  # Names for add_rows' tool column, in this case only.
  local -a TOOL_NAMES=([1]="velmora --max-size" [2]="velmora, no limit")
  rm -rf "$out"
  mkdir "$out"
  "$VELMORA" -s "$SIZE" "$input" -o "$out/full.jpg" >/dev/null
  full=$(stat -c %s "$out/full.jpg")
  for kind in roomy tight; do
    if [[ $kind == roomy ]]; then limit=$((full * 2)); else limit=$((full / 2)); fi
    say "$label, $kind limit of $limit bytes: $WARMUP + $RUNS runs each"
    : >"$WORK/$key-$kind.1"
    : >"$WORK/$key-$kind.2"
    for ((r = 0; r < WARMUP + RUNS; r++)); do
      rm -f -- "$out"/*.jpg
      measure "$WORK/$key-$kind.1" "$VELMORA" -s "$SIZE" --max-size "$limit" "$input" -o "$out/limited.jpg"
      measure "$WORK/$key-$kind.2" "$VELMORA" -s "$SIZE" "$input" -o "$out/plain.jpg"
    done
    (($(stat -c %s "$out/limited.jpg") <= limit)) || die "the limited file is over $limit bytes"
    add_rows "$label, $kind limit" "$(jpeg_shape "$out/limited.jpg" | cut -d ' ' -f 1)" \
      "$WORK/$key-$kind" 2
  done
  rm -rf "$out"
}

# The 20-photo folder. velmora-fit takes the folder and works on as many
# pictures at once as there are cores. The other two tools have no such
# mode, so each is run two at a time over the files with xargs -P2, through
# pad-one.sh, which reads each picture's size first.
#
# What the memory column means here: /usr/bin/time reports the peak resident
# size that the kernel gives back for the process it started and all the
# processes below it that were waited for. Linux keeps the largest of those,
# not their sum. For velmora it is the one process with all its threads; for
# xargs it is the largest single libvips or ImageMagick process of the batch,
# while two of them run at the same time.
folder_case() {
  local label=$1 key=$2 out=$WORK/out r list=$WORK/folder.list
  find "$FOLDER" -maxdepth 1 -type f -name 'photo-*.jpg' -print0 | sort -z >"$list"
  say "$label: $WARMUP + $FOLDER_RUNS runs per tool"
  local record=$WORK/$key
  : >"$record.1"
  : >"$record.2"
  : >"$record.3"
  # Each tool writes to a folder of its own, emptied just before its run, so
  # that every run starts from an empty folder and the last run of each is
  # left for the checks.
  rm -rf "$out"
  for ((r = 0; r < WARMUP + FOLDER_RUNS; r++)); do
    rm -rf "$out/velmora" && mkdir -p "$out/velmora"
    measure "$record.1" "$VELMORA" -s "$SIZE" "$FOLDER" -o "$out/velmora"
    rm -rf "$out/libvips" && mkdir -p "$out/libvips"
    measure "$record.2" xargs -0 -a "$list" -n 1 -P 2 \
      "$BENCH_DIR/pad-one.sh" libvips "$out/libvips"
    rm -rf "$out/imagemagick" && mkdir -p "$out/imagemagick"
    measure "$record.3" xargs -0 -a "$list" -n 1 -P 2 \
      "$BENCH_DIR/pad-one.sh" imagemagick "$out/imagemagick"
  done

  local f name sv sl si same=0 full=0 total=0 odd=()
  for f in "$out"/velmora/*.jpg; do
    name=${f##*/}
    total=$((total + 1))
    sv=$(jpeg_shape "$f")
    sl=$(jpeg_shape "$out/libvips/$name")
    si=$(jpeg_shape "$out/imagemagick/$name")
    if [[ ${sv%% *} == "${sl%% *}" && ${sv%% *} == "${si%% *}" ]]; then
      same=$((same + 1))
    else
      odd+=("$name: velmora ${sv%% *}, libvips ${sl%% *}, ImageMagick ${si%% *}")
    fi
    if [[ ${sv#* } == 1x1,1x1,1x1 ]]; then full=$((full + 1)); fi
  done
  local note=ok
  if ((total != FOLDER_COUNT || same != total || full != total)); then
    note=PROBLEM
    PROBLEMS=$((PROBLEMS + 1))
  fi
  CHECKS+=("$label: $total of $FOLDER_COUNT written by velmora; same size from all three tools: $same; velmora 4:4:4: $full -> $note")
  for f in "${odd[@]}"; do CHECKS+=("    $f"); done
  add_rows "$label" "$FOLDER_COUNT files" "$record" 3 " (xargs -P2)"
  rm -rf "$out"
}

# ---------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------

install_missing

if [[ ! -x $VELMORA ]]; then
  [[ -d $REPO_DIR/build ]] || die "$VELMORA is missing and there is no build folder; configure with cmake first"
  say "Building velmora-fit"
  cmake --build "$REPO_DIR/build" --target velmora-fit >&2
fi

prepare_photos

# Outputs go to a folder of their own that is removed at the end, whatever
# happens.
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-bench-run.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# The runs use a copy of velmora-fit, so that a rebuild while they go on
# can neither break them nor mix two builds in one table.
VELMORA_SOURCE=$VELMORA
cp "$VELMORA_SOURCE" "$WORK/velmora-fit"
VELMORA=$WORK/velmora-fit

# The machine and the tools, so that numbers from different places can be
# told apart.
{
  echo "velmora benchmark, $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "machine:     $(nproc) cores, $(awk -F ': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
    "$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), Linux $(uname -r)"
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$(dirname "$(dirname "$VELMORA_SOURCE")")/CMakeCache.txt" 2>/dev/null || true)
  echo "velmora-fit: $VELMORA_SOURCE (build type ${build_type:-unknown}), libjpeg $(ldd "$VELMORA" | awk '/libjpeg/ { print $1; exit }')"
  echo "libvips:     $(vips --version)"
  echo "ImageMagick: $("$IM_CONVERT" -version | sed -n '1s/^Version: //p')"
  echo "             limits: $("$IM_CONVERT" -list resource | awk '$1 ~ /^(Memory|Map|Disk|Thread):$/ { printf "%s %s  ", $1, $2 }')"
  echo "libjpeg-turbo package: $(dpkg-query -W -f '${Version}' libjpeg62-turbo 2>/dev/null || echo unknown)"
  echo "runs:        $WARMUP warm-up + $RUNS counted per tool ($FOLDER_RUNS for the folder), in turn; medians shown"
  echo "photos:      $CACHE"
  echo
} >"$WORK/header.txt"
cat "$WORK/header.txt" >&2

# Anything else running on the machine slows the tools, and not evenly. To
# tell, the CPU time the whole machine used during the runs is compared with
# what this script's own processes used.
MACHINE_CPU0=$(machine_cpu)
own_cpu
OWN_CPU0=$OWN_CPU
WALL0=$EPOCHREALTIME

# The PNG is made from another photograph, of which there is no JPEG: it
# has no floor.
if wanted j12; then single_case "12 MP JPEG" "$J12" j12 "$J12"; fi
if wanted j24; then single_case "24 MP JPEG" "$J24" j24 "$J24"; fi
if wanted j48; then single_case "48 MP JPEG" "$J48" j48 "$J48"; fi
if wanted j48p; then single_case "48 MP progressive JPEG" "$J48P" j48p "$J48P"; fi
if wanted p12; then single_case "12 MP PNG" "$P12" p12; fi
if wanted h12; then single_case "12 MP HEIC" "$H12" h12 "$J12" heif; fi
if wanted g12; then single_case "12 MP HEIC, 512 x 512 tiles" "$G12" g12 "$J12" heif; fi
if wanted w12; then single_case "12 MP WebP" "$W12" w12 "$J12"; fi
if wanted t12; then single_case "12 MP TIFF (LZW)" "$T12" t12 "$J12"; fi
if wanted folder; then folder_case "20 x 12 MP JPEG folder" folder; fi
if wanted auto; then auto_border_case "12 MP JPEG, -a" "$J12" auto; fi
if wanted limit; then size_limit_case "12 MP JPEG" "$J12" limit; fi
own_cpu
other=$(awk -v m0="$MACHINE_CPU0" -v m1="$(machine_cpu)" -v o0="$OWN_CPU0" -v o1="$OWN_CPU" \
  -v t0="$WALL0" -v t1="$EPOCHREALTIME" 'BEGIN {
    # Tick rounding can leave a hair below zero on an idle machine.
    x = ((m1 - m0) - (o1 - o0)) / (t1 - t0)
    printf "%.2f", x < 0 ? 0 : x
  }')

cat "$WORK/header.txt"
print_table
echo
echo "time and RSS velmora/tool: below 1 means velmora is faster or smaller."
echo "Folder: velmora-fit with its default jobs ($(nproc)); libvips and ImageMagick through"
echo "xargs -P2 and bench/pad-one.sh. Its RSS is the largest single process of the batch"
echo "(Linux reports the largest waited-for process, not the sum of two running at once)."
echo "/usr/bin/time gives wall time in hundredths of a second."
echo "CPU taken by other work on the machine while the runs went on: $other cores on average."
if awk -v x="$other" 'BEGIN { exit !(x > 0.1) }'; then
  echo "WARNING: the machine was busy with other work; the times are not reliable."
fi
echo
echo "Checks of the outputs:"
printf '  %s\n' "${CHECKS[@]}"
if ((PROBLEMS > 0)); then
  echo "$PROBLEMS check(s) failed"
  exit 1
fi
