#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine: installs silently, starts the installed program
# (it must show its main window and end with exit code 0 when closed),
# uninstalls silently, and checks that the files, the Start-menu shortcut and
# the registry entries come and go. While the program runs, the installer and
# the uninstaller must refuse to go on; the uninstaller leaves no temporary
# folder behind.
#
# Usage: installer_test.sh SETUP.EXE WIN32_TIMING.EXE VERSION
# Needs WINEPREFIX set up (wineboot done) and a wineserver running.
set -euo pipefail

setup="$(realpath "$1")"
timing="$(realpath "$2")"
version="$3"
: "${WINEPREFIX:?}"

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Horolux"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Horolux.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Horolux'

# shellcheck source=tests/win32/harness.sh
source "$(dirname "$0")/harness.sh"

# A display of its own for the installed program.
work="$(mktemp -d /tmp/horolux-installer-test.XXXXXX)"
xvfb_pid=""
running_pid=""
trap 'stop_horolux; kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_display "$work" 1024x768
gone() { [[ ! -e "$1" ]]; }
registered() { wine reg query "$key" </dev/null >/dev/null 2>&1; }
not_registered() { ! registered; }
# The installed Horolux, started and stopped as the user does (the close
# command of its main window ends it).
horolux_window() { xdotool search --onlyvisible --name '^Horolux $' >/dev/null 2>&1; }
start_horolux() {
    wine "$folder/Horolux.exe" </dev/null >/dev/null 2>&1 &
    running_pid=$!
    wait_for 20 horolux_window
}
stop_horolux() {
    [[ -n "$running_pid" ]] || return 0
    wine taskkill /im Horolux.exe </dev/null >/dev/null 2>&1 || true
    wait_for 20 bash -c "! kill -0 $running_pid 2>/dev/null" || kill "$running_pid" 2>/dev/null || true
    wait "$running_pid" 2>/dev/null || true
    running_pid=""
}
# The uninstaller's temporary folders (~nsu*.tmp) in the prefix's Temp folders.
temp_folders() { find "$drive_c" -maxdepth 7 -type d -name '~nsu*.tmp' 2>/dev/null | sort; }
value() { wine reg query "$key" /v "$1" </dev/null 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name {sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print}'; }

# Folders left by earlier runs are not this run's to answer for.
temps_at_start="$(temp_folders)"

# A run stopped half-way may have left an installation behind.
if [[ -e "$folder/Uninstall.exe" ]]; then
    wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || true
    wait_for 20 gone "$folder" || true
fi

wine "$setup" /S </dev/null >/dev/null 2>&1
check "the program is installed in Program Files\\Horolux" wait_for 20 test -f "$folder/Horolux.exe"
check "with its uninstaller" test -f "$folder/Uninstall.exe"
check "and the licence beside it, as Windows text" \
    grep -q $'GNU GENERAL PUBLIC LICENSE\r$' "$folder/LICENSE.txt"
check "a Start-menu shortcut for every user" test -f "$shortcut"
check "registered in Apps & features" registered
check "... named Horolux" test "$(value DisplayName)" = Horolux
check "... version $version" test "$(value DisplayVersion)" = "$version"
check "... with its publisher" test -n "$(value Publisher)"
check "... and the program's icon" test "$(value DisplayIcon)" = 'C:\Program Files\Horolux\Horolux.exe,0'
check "... and a silent uninstall command" grep -q '/S$' <<<"$(value QuietUninstallString)"

check "the installed program starts, shows its window and ends with exit code 0" \
    wine "$timing" start 'C:\Program Files\Horolux\Horolux.exe' 1 </dev/null

# --- With Horolux running, nothing is replaced or removed.
if check "the installed program runs" start_horolux; then
    installed_at="$(stat -c %Y "$folder/Horolux.exe")"
    code=0
    wine "$setup" /S </dev/null >/dev/null 2>&1 || code=$?
    check "a silent install refuses while Horolux runs (exit code $code)" test "$code" -ne 0
    check "... and leaves the installed program as it was" \
        test "$(stat -c %Y "$folder/Horolux.exe")" = "$installed_at"
    # Run in place (_?=), the uninstaller's own exit code comes back. The
    # folder is named without blanks (its short name): the uninstaller takes
    # the rest of its command line after "_?=" as it stands, quotes included.
    code=0
    wine "$folder/Uninstall.exe" /S '_?=C:\PROGRA~1\Horolux' </dev/null >/dev/null 2>&1 || code=$?
    check "a silent uninstall refuses while Horolux runs (exit code $code)" test "$code" -ne 0
    # Started as Apps & features starts it, it hands over to a copy of itself.
    wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || true
    sleep 3
    check "... and so does the quiet uninstall command: the program stays" \
        test -f "$folder/Horolux.exe" -a -f "$folder/Uninstall.exe"
    check "... with its shortcut" test -f "$shortcut"
    check "... and its registry entry" registered
    stop_horolux
fi

wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1
# The uninstaller returns before it has finished: it runs from a copy of itself.
check "uninstalling removes the program's folder" wait_for 30 gone "$folder"
check "... the shortcut" wait_for 10 gone "$shortcut"
check "... and the registry entry" wait_for 10 not_registered
# Neither the uninstaller that refused nor the one that went on leaves its
# temporary folder (it goes a moment after the uninstaller has ended).
new_temp_folders() { comm -13 <(echo "$temps_at_start") <(temp_folders); }
no_new_temp_folder() { [[ -z "$(new_temp_folders)" ]]; }
wait_for 40 no_new_temp_folder || true
check "... and leaves no temporary folder behind ($(new_temp_folders | tr '\n' ' '))" \
    no_new_temp_folder

finish "the installer"
echo "All checks of the installer passed"
