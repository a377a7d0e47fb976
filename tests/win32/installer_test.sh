#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine: installs silently, starts the installed program
# (it must show its main window and end with exit code 0 when closed),
# uninstalls silently, and checks that the files, the Start-menu shortcut and
# the registry entries come and go.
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
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_display "$work" 1024x768
gone() { [[ ! -e "$1" ]]; }
registered() { wine reg query "$key" </dev/null >/dev/null 2>&1; }
not_registered() { ! registered; }
value() { wine reg query "$key" /v "$1" </dev/null 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name {sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print}'; }

# A run stopped half-way may have left an installation behind.
if [[ -e "$folder/Uninstall.exe" ]]; then
    wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || true
    wait_for 20 gone "$folder" || true
fi

wine "$setup" /S </dev/null >/dev/null 2>&1
check "the program is installed in Program Files\\Horolux" wait_for 20 test -f "$folder/Horolux.exe"
check "with its uninstaller" test -f "$folder/Uninstall.exe"
check "a Start-menu shortcut for every user" test -f "$shortcut"
check "registered in Apps & features" registered
check "... named Horolux" test "$(value DisplayName)" = Horolux
check "... version $version" test "$(value DisplayVersion)" = "$version"
check "... with its publisher" test -n "$(value Publisher)"
check "... and the program's icon" test "$(value DisplayIcon)" = 'C:\Program Files\Horolux\Horolux.exe,0'
check "... and a silent uninstall command" grep -q '/S$' <<<"$(value QuietUninstallString)"

check "the installed program starts, shows its window and ends with exit code 0" \
    wine "$timing" start 'C:\Program Files\Horolux\Horolux.exe' 1 </dev/null

wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1
# The uninstaller returns before it has finished: it runs from a copy of itself.
check "uninstalling removes the program's folder" wait_for 30 gone "$folder"
check "... the shortcut" wait_for 10 gone "$shortcut"
check "... and the registry entry" wait_for 10 not_registered

finish "the installer"
echo "All checks of the installer passed"
