// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks Windows about its surroundings: the time zone, the
// screen's resolution, the user's decimal separator and today's date. The
// layer below decides what the answers mean.
#pragma once

#include <optional>
#include <string>

#include "core/time_zones.h"
#include "program/inputs.h"

namespace horolux::win32 {

// The system time zone from GetTimeZoneInformation: its Bias (minutes, without
// the daylight shift) and whether the answer was TIME_ZONE_ID_DAYLIGHT.
// nullopt when the query fails (TIME_ZONE_ID_INVALID).
std::optional<TimeZoneFacts> QueryTimeZone();

// LOGPIXELSX of the whole screen's device context, or 96 when no context is
// obtained.
int ScreenHorizontalResolution();

// The user's decimal separator from the regional settings
// (GetLocaleInfoEx, LOCALE_SDECIMAL), as UTF-8; empty when not obtained.
std::string LocaleDecimalPoint();

// Today's local date (GetLocalTime).
CivilDate Today();

} // namespace horolux::win32
