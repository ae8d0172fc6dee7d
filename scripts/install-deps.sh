#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build and the tests need, skipping the
# ones already present, so a fresh machine needs nothing done by hand.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libjpeg62-turbo-dev libspng-dev libgif-dev
  libheif-dev libwebp-dev libtiff-dev liblcms2-dev libexiv2-dev
  # For the tests: img2webp makes animated WebP fixtures; ghostscript's
  # CMYK and grey profiles are the colour tests' real-world profiles.
  webp libgs-common
  libimage-exiftool-perl          # an independent reader of the written metadata
  locales                         # the sources localedef makes the tests' German locale from
  dosfstools                      # a FAT image, where the tests may mount one
  parallel                        # GNU parallel runs shards of one velmora-fit job
  libgtest-dev
  qt6-base-dev fonts-dejavu-core
  qt6-tools-dev qt6-l10n-tools    # lupdate and lrelease: the translations
  qt6-translations-l10n           # Qt's own texts (qtbase_*.qm) in the user's language
  librsvg2-bin                    # renders the icon's PNGs from its SVG
  desktop-file-utils appstream    # validate the desktop file and the metainfo
  dpkg-dev file lintian           # build the Debian package and check it
  man-db                          # formats the manual pages, warnings shown, in a test
  clang-format                    # the layout check (the format-check target)
  # The real window's accessibility tree: a virtual display, a private
  # D-Bus session with the accessibility bus, and a reader of the tree.
  xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
# Without --no-install-recommends a desktop's worth of extras comes along.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
