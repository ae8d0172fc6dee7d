#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window as a screen reader meets it: the program runs on a
# virtual display of its own, in a private D-Bus session with the
# accessibility bus, and accessibility_tree.py reads its tree over AT-SPI.
# A missing tool fails the test with what to install; it never skips.
# Usage: accessibility_tree_test.sh VELMORA UPDATE_SERVER
set -u
velmora=$1
updateServer=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*"
  exit 1
}

for tool in Xvfb:xvfb dbus-run-session:dbus; do
  command -v "${tool%%:*}" >/dev/null ||
    fail "${tool%%:*} is missing: install ${tool#*:} (scripts/install-deps.sh does)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "$launcher is missing: install at-spi2-core (scripts/install-deps.sh does)"
# The system's Python, for which the Debian package installs pyatspi; a
# python3 earlier on the PATH (a virtual environment) may lack it.
python=${VELMORA_TEST_PYTHON:-/usr/bin/python3}
[ -x "$python" ] || fail "$python is missing: install python3 (scripts/install-deps.sh does)"
"$python" -c 'import pyatspi' 2>/dev/null ||
  fail "$python cannot import pyatspi: install python3-pyatspi (scripts/install-deps.sh does)"
# The test talks to nobody but this machine: a build that checks for
# updates elsewhere at start-up would reach out.
case $updateServer in
  '' | 127.0.0.1 | 127.0.0.1:*) ;;
  *) fail "this build asks $updateServer for updates at start-up; configure VELMORA_UPDATE_SERVER empty or on 127.0.0.1" ;;
esac

work=$(mktemp -d /tmp/velmora-accessibility.XXXXXX) || fail "no temporary folder"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A throwaway home: nothing is read from or written to the real one.
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data"
mkdir -m 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime

# Xvfb takes a free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")

unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- "$python" "$here/accessibility_tree.py" "$velmora" "$work" "$launcher"
