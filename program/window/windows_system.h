// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both front ends that run on Windows (the Win32 one, and Qt's where it
// is built for Windows) ask the system itself: the time zone and the screen's
// resolution. Plain system calls, no window toolkit; built only for Windows,
// so that neither front end includes the other's headers. The layer below
// decides what the answers mean.
#pragma once

#include <optional>

#include "core/time_zones.h"

namespace horolux {
// dial/paper.h; by its kind only, as in dial/shadow_tips.h.
enum class PaperKind;
} // namespace horolux

namespace horolux::windows {

// The system time zone from GetTimeZoneInformation: its Bias (minutes, without
// the daylight shift) and whether the answer was TIME_ZONE_ID_DAYLIGHT.
// nullopt when the query fails (TIME_ZONE_ID_INVALID).
std::optional<TimeZoneFacts> QueryTimeZone();

// LOGPIXELSX of the whole screen's device context, or 96 when no context is
// obtained.
int ScreenHorizontalResolution();

// The paper of the user's locale: Letter where LOCALE_IPAPERSIZE says 1,
// else A4, and A4 when the query fails.
PaperKind LocalePaper();

} // namespace horolux::windows
