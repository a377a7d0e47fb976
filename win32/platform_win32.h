// The Win32 side of the platform layer: the two questions the program asks
// Windows, answered without Qt so that they build, and are tested, wherever a
// Windows compiler is at hand.
#pragma once

#include <optional>

#include "core/time_zones.h"

namespace horolux::win32 {

// The system time zone from GetTimeZoneInformation: its Bias (minutes, without
// the daylight shift) and whether the answer was TIME_ZONE_ID_DAYLIGHT.
// nullopt when the query fails (TIME_ZONE_ID_INVALID).
std::optional<TimeZoneFacts> QueryTimeZone();

// LOGPIXELSX of the whole screen's device context, or 96 when no context is
// obtained.
int ScreenHorizontalResolution();

} // namespace horolux::win32
