# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64.
#
# The posix thread model of the compiler (the "-posix" drivers) is the one
# whose libstdc++ has std::thread and std::mutex, which GoogleTest needs.
# Everything is linked statically, libgcc, libstdc++ and winpthread included,
# so each .exe runs on Windows, or under Wine, without a DLL beside it.
#
# Programs built here run through CMAKE_CROSSCOMPILING_EMULATOR; the windows
# preset sets it to Wine, through tests/win32/wine_test_launcher.sh.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HOROLUX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HOROLUX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HOROLUX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HOROLUX_MINGW_TRIPLE}-windres)

# Headers, libraries and packages come from the Windows sysroot only, never
# from the build machine; programs (cmake, ninja) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${HOROLUX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
