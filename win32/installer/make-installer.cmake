# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the installer's script with the built program's facts and runs
# makensis. Run at build time, because the program's size is known only then.
file(SIZE "${HOROLUX_EXE}" exe_bytes)
math(EXPR HOROLUX_EXE_KB "(${exe_bytes} + 1023) / 1024")
# The licence as Windows reads plain text, with CRLF line ends: the
# installer's licence page and LICENSE.txt beside the program.
file(READ "${LICENSE_IN}" licence)
string(REPLACE "\r\n" "\n" licence "${licence}")
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE "${HOROLUX_LICENSE}" "${licence}")
configure_file("${SCRIPT_IN}" "${SCRIPT_OUT}" @ONLY)
execute_process(COMMAND "${MAKENSIS}" -V2 -NOCD "${SCRIPT_OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis failed (${result})")
endif()
