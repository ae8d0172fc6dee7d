#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program's own options: --help, --help-all and --version answer
# without a display, and an unknown option is refused with a non-zero status.
set -u
velmora=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# No display at all: the X11 platform would abort if it were reached.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)

out=$("${nodisplay[@]}" "$velmora" --version 2>&1) || fail "--version exited with $?"
[[ $out =~ ^Velmora\ [0-9]+\.[0-9]+\.[0-9]+$'\n' ]] || fail "--version printed: $out"
[[ $out == *$'\n'"License GPLv3+: GNU GPL version 3 or later"* ]] || fail "--version names no licence: $out"

out=$("${nodisplay[@]}" "$velmora" --help 2>&1) || fail "--help exited with $?"
[[ $out == *"[PICTURE... | FOLDER]"* ]] || fail "--help lacks the paths: $out"
[[ $out == *"--version"* ]] || fail "--help lacks --version: $out"
[[ $out == *"--help-all"* ]] || fail "--help lacks --help-all: $out"

# --help lists --help-all, so it must answer the same way.
out=$("${nodisplay[@]}" "$velmora" --help-all 2>&1) || fail "--help-all exited with $?"
[[ $out == *"[PICTURE... | FOLDER]"* ]] || fail "--help-all lacks the paths: $out"
[[ $out == *"--help-all"* ]] || fail "--help-all lacks itself: $out"
[[ $out == *"--platform"* ]] || fail "--help-all lacks the window system's options: $out"

out=$(QT_QPA_PLATFORM=offscreen "$velmora" --no-such-option 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "an unknown option was accepted"
[[ $out == *"no-such-option"* ]] || fail "an unknown option was not named: $out"

exit $failed
