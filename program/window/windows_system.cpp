// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/window/windows_system.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "dial/paper.h"

namespace horolux::windows {
namespace {

// The resolution a screen is taken to have when it cannot be asked.
constexpr int kFallbackResolution = 96;

} // namespace

std::optional<TimeZoneFacts> QueryTimeZone() {
    TIME_ZONE_INFORMATION information{};
    const DWORD result = GetTimeZoneInformation(&information);
    if (result == TIME_ZONE_ID_INVALID)
        return std::nullopt;
    // Standard time and "unknown" (a zone without daylight rules) both mean
    // that no daylight shift is in effect.
    return TimeZoneFacts{static_cast<int>(information.Bias), result == TIME_ZONE_ID_DAYLIGHT};
}

int ScreenHorizontalResolution() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return kFallbackResolution;
    const int resolution = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return resolution;
}

PaperKind LocalePaper() {
    DWORD paper = 0;
    const int read =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&paper), sizeof paper / sizeof(WCHAR));
    return read != 0 && paper == 1 ? PaperKind::Letter : PaperKind::A4; // 1: DMPAPER_LETTER
}

} // namespace horolux::windows
