// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The request the sun-path computation answers (core/sun_path.h), and the
// ranges each of its values is checked against before it is asked.
#pragma once

#include "core/calendar.h"

namespace horolux {

// What the computation is asked for: one place on one day, as values. The
// program makes it from the window's texts (or the command line's), checking
// each with the user's words; nothing here is text.
struct SunRequest {
    double latitude = 0.0;       // degrees, positive north: -90 to 90
    double longitude = 0.0;      // degrees, positive east: -180 to 180
    double elevation = 0.0;      // metres, MinElevation to MaxElevation
    CivilDate date;              // a day of the years FirstYear to LastYear
    double zoneOffset = 0.0;     // hours, positive east: one of ZoneOffsets
    bool daylightSaving = false; // the clock runs an hour ahead

    friend bool operator==(const SunRequest&, const SunRequest&) = default;
};

// The ranges the inputs are checked against.
inline constexpr double MinElevation = -500.0; // metres; the Dead Sea shore is at -430
inline constexpr double MaxElevation = 9000.0; // above the highest summit
inline constexpr int FirstYear = 1;
inline constexpr int LastYear = 9999;

} // namespace horolux
