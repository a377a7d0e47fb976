#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built Horolux where there is no display to open a window on, as
# from an SSH session: it must say so in one line on stderr and end with exit
# code 1 (not abort with Qt's advice to reinstall).
#   no_display_test.sh HOROLUX
set -uo pipefail
app="$1"
status=0

# Runs Horolux with the given environment changes; checks the exit code and
# that stderr is exactly one line that begins as expected.
check() {
    local name="$1" expected="$2"
    shift 2
    local err code
    err="$(mktemp)"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        timeout 30 "$app" >/dev/null 2>"$err"
    code=$?
    local lines
    lines="$(wc -l <"$err")"
    if [[ "$code" != 1 || "$lines" != 1 ]] || ! grep -q "^$expected" "$err"; then
        echo "FAIL $name: exit code $code, $lines line(s) on stderr:" >&2
        cat "$err" >&2
        status=1
    else
        echo "ok   $name: $(cat "$err")"
    fi
    rm -f "$err"
}

check "no display set" "Horolux: no display to show its window on"
check "an empty DISPLAY" "Horolux: no display to show its window on" DISPLAY=

# A display number that no X server here listens on.
n=917
while [[ -e "/tmp/.X11-unix/X$n" || -e "/tmp/.X$n-lock" ]]; do n=$((n + 1)); done
check "a display that is not running" "Horolux: cannot open its window on display :$n;" \
    DISPLAY=":$n"
exit $status
