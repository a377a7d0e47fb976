#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built Horolux on a private X display (Xvfb), leaves it as a user
# does and checks that it ends by itself with exit code 0.
#   app_exit_test.sh HOROLUX X11_CLOSE_WINDOW exit    clicks "Exit"
#   app_exit_test.sh HOROLUX X11_CLOSE_WINDOW close   the title bar's close
#                                                      (WM_DELETE_WINDOW)
set -euo pipefail
app="$1" closer="$2" how="$3"

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "error: $tool is missing (scripts/install-deps installs it)" >&2
        exit 1
    fi
done
if [[ -z "${HOROLUX_IN_XVFB:-}" ]]; then
    HOROLUX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM  # the real X11 platform, not the offscreen one
"$app" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 200); do
    window="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Horolux $' 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || { echo "error: Horolux ended before its window appeared" >&2; exit 1; }
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "error: the main window \"Horolux \" did not appear" >&2
    exit 1
fi
sleep 1  # let the window settle before the user acts

# A message sent while the X server or the program is still busy settling the
# new window can go unanswered: Qt's own event log then shows none of the
# first few closes arriving, for up to 20 s on a machine under load. Send it
# again every second, within 50 s (the test's limit is 90).
ended=""
for attempt in $(seq 1 50); do
    case "$how" in
    exit) xdotool mousemove --window "$window" 285 453 click 1 ;;  # the "Exit" button
    close) "$closer" "$window" ;;
    *) echo "usage: $0 HOROLUX X11_CLOSE_WINDOW exit|close" >&2; exit 2 ;;
    esac
    for _ in $(seq 1 10); do
        if ! kill -0 "$pid" 2>/dev/null; then
            ended=yes
            break 2
        fi
        sleep 0.1
    done
done
if [[ -z "$ended" ]]; then
    echo "error: Horolux did not end after \"$how\", sent $attempt times over 50 s" >&2
    exit 1
fi
trap - EXIT
set +e
wait "$pid"
code=$?
set -e
echo "Horolux ended after \"$how\" (sent $attempt times) with exit code $code"
exit "$code"
