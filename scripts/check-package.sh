#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian, installs it with apt-get,
# runs the installed command on pictures, validates the installed desktop
# file and metainfo, and removes the package again.
#   scripts/check-package.sh [BUILD_DIR]     (BUILD_DIR as for package.sh)
# It installs into the system, so it is meant for CI machines; it refuses to
# run where a velmora package is installed already.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { echo "== check-package: $*"; }
fail() { echo "check-package: $*" >&2; exit 1; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q 'install ok installed'; then
  fail "a velmora package is installed already; remove it first (apt-get remove velmora)"
fi

step "building the package"
deb=$(bash scripts/package.sh "$@" | tail -n 1)
[ -f "$deb" ] || fail "package.sh named no package file ($deb)"
echo "$deb: $(du -k "$deb" | cut -f1) KB"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

step "lintian"
# Errors fail the check; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"

step "installing with apt-get"
tmp=$(mktemp -d)
installed=no
cleanup() {
  if [ $installed = yes ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq velmora >/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
installed=yes
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
  "$(realpath "$deb")" </dev/null

step "running the installed velmora-fit"
[ "$(command -v velmora-fit)" = /usr/bin/velmora-fit ] || fail "velmora-fit is not /usr/bin/velmora-fit"
velmora-fit --version
picture=tests/data/exif-orientation/Landscape_1.jpg
velmora-fit -s 5x7 "$picture" -o "$tmp/fitted.jpg"
file --brief "$tmp/fitted.jpg" | grep -q '^JPEG image data' || fail "no JPEG written: $(file "$tmp/fitted.jpg")"
# The HEIF, WebP and TIFF decoders are loaded when a picture needs them, so
# no binary names them: the package must depend on them itself, and the
# installed command must find them.
depends=$(dpkg-deb --field "$deb" Depends)
for package in libheif1 libwebp7 libwebpdemux2 libtiff6; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
for picture in tests/data/formats/heif/example.heic tests/data/formats/webp/test.webp \
  tests/data/formats/tiff/lzw-single-strip.tiff; do
  velmora-fit -s 5x7 "$picture" -o "$tmp/fitted-$(basename "$picture").jpg"
done
for f in /usr/share/man/man1/velmora-fit.1.gz /usr/share/icons/hicolor/48x48/apps/org.velmora.Velmora.png \
  /usr/share/bash-completion/completions/velmora-fit; do
  [ -f "$f" ] || fail "$f is not installed"
done

step "validating the installed desktop file and metainfo"
desktop-file-validate /usr/share/applications/org.velmora.Velmora.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.velmora.Velmora.metainfo.xml

step "removing the package"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq velmora </dev/null
installed=no
[ ! -e /usr/bin/velmora-fit ] || fail "/usr/bin/velmora-fit is still there after removal"
step "all checks passed"
