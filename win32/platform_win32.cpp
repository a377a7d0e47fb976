// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/platform_win32.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <iterator>

#include "win32/gdi_canvas.h"

namespace horolux::win32 {

std::string LocaleDecimalPoint() {
    wchar_t separator[8]{}; // at most four characters, with the terminator
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    if (length <= 1)
        return {};
    return Narrow(std::wstring(separator, static_cast<std::size_t>(length - 1)));
}

CivilDate Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return CivilDate{now.wYear, now.wMonth, now.wDay};
}

} // namespace horolux::win32
