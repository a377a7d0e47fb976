# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests of the Windows program share, sourced by them: a
# virtual display of their own, the checks that count failures, waiting for
# a condition, and the summary that sets the exit code.

# Starts Xvfb on a free display (it writes the number to fd 3), exports
# DISPLAY and sets xvfb_pid. Usage: start_display FOLDER SIZE (1280x1024).
start_display() {
    local folder="$1" size="$2"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$folder/display" ]] && break
        sleep 0.05
    done
    export DISPLAY=":$(cat "$folder/display")"
}

failures=0
check() { # description, command...
    local description="$1"
    shift
    if "$@"; then
        echo "ok - $description"
    else
        echo "FAILED - $description"
        failures=$((failures + 1))
    fi
}

wait_for() { # seconds, command...: until the command succeeds
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Ends the test: 1 when a check failed. Usage: finish WHAT.
finish() {
    if ((failures > 0)); then
        echo "$failures check(s) of $1 failed"
        exit 1
    fi
}
