#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest's launcher for the Windows build: runs one program under Wine and hands
# on its output and exit status.
#
# Wine now and then ends a program before any of it has run: a failure status
# within milliseconds and not a byte of output. It happened once in CI, to a
# test program that always writes "Running main()" first, and could not be
# made to happen again here. Such a start is tried once more, and noted in
# $HOROLUX_WINE_RETRY_LOG (scripts/test-windows prints it), so that a test
# that never ran is neither failed nor passed over in silence. A program that
# ran has written something: its status stands and it is never run twice.
set -uo pipefail

out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT

for attempt in 1 2; do
    wine "$@" >"$out" 2>"$err"
    status=$?
    if ((status == 0 || attempt == 2)) || [[ -s "$out" || -s "$err" ]]; then
        break
    fi
    if [[ -n "${HOROLUX_WINE_RETRY_LOG:-}" ]]; then
        echo "Wine ended '$*' with status $status before it ran; started it again" \
            >>"$HOROLUX_WINE_RETRY_LOG"
    fi
done
cat "$out"
cat "$err" >&2
exit "$status"
