// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Days that test how the dial's labels crowd: Paris at both solstices, a
// tropical day with the sun passing north of the zenith at noon, and a short
// high-latitude winter day whose labels all crowd near the top of the sheet;
// and days round the world whose labels fall in the lower half of the sheet.
// Shared by the dial's tests and the Qt canvas tests.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/sun_path.h"
#include "dial/draw_dial.h"
#include "tests/support/paris_day.h"

namespace horolux::testing {

struct SampleDay {
    std::string name;
    SunRequest request;
    DialTexts texts;
};

// A coordinate's magnitude as a user would type it: the shortest digits that
// read back as the same number ("48.867").
inline std::string DegreesTyped(double degrees) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(degrees)).ptr;
    return std::string(buffer, end);
}

// A day of 2006 at a place (degrees positive north and east) on a zone's
// clock without daylight saving, with the texts the sheet prints for it.
inline SampleDay MakeSampleDay(std::string name, double latitude, double longitude, int day,
                               int month, double zoneOffset) {
    SunRequest request = ParisRequest();
    request.latitude = latitude;
    request.longitude = longitude;
    request.date = {2006, month, day};
    request.zoneOffset = zoneOffset;
    return {std::move(name), request,
            DialTexts{DegreesTyped(latitude), latitude < 0 ? "South" : "North",
                      DegreesTyped(longitude), longitude < 0 ? "West" : "East", std::to_string(day),
                      std::string(MonthEntryText(month)), "2006", ""}};
}

inline SampleDay ParisJune() {
    return MakeSampleDay("Paris, 21 June", 48.867, 2.333, 21, 6, 1);
}
inline SampleDay ParisDecember() {
    return MakeSampleDay("Paris, 21 December", 48.867, 2.333, 21, 12, 1);
}
// Mumbai in June: the noon sun stands north of the zenith.
inline SampleDay TropicalDay() {
    return MakeSampleDay("Mumbai, 21 June", 19.076, 72.878, 21, 6, 5.5);
}
// Reykjavik at midwinter: about four hours of sun, low in the south.
inline SampleDay HighLatitudeWinterDay() {
    return MakeSampleDay("Reykjavik, 21 December", 64.147, -21.942, 21, 12, 0);
}

// Days around the Earth whose shadows fall into the lower half of the sheet,
// or all round it, or turn the other way from their hemisphere's rule.
inline SampleDay SydneyJune() {
    return MakeSampleDay("Sydney, 21 June", -33.87, 151.21, 21, 6, 10);
}
inline SampleDay Quito(int day, int month) {
    return MakeSampleDay("Quito, " + std::to_string(day) + " " + std::string(MonthEntryText(month)),
                         -0.18, -78.47, day, month, -5);
}
// 10 degrees north in June: the noon sun stands north of the zenith.
inline SampleDay TenNorthJune() {
    return MakeSampleDay("10 N, 21 June", 10, 0, 21, 6, 0);
}
// Tromso at midsummer: the sun never sets.
inline SampleDay TromsoJune() {
    return MakeSampleDay("Tromso, 21 June", 69.65, 18.96, 21, 6, 1);
}

inline std::vector<SampleDay> RoundTheWorldDays() {
    return {SydneyJune(),   Quito(21, 3), Quito(21, 6), Quito(21, 12),
            TenNorthJune(), TromsoJune(), ParisJune(),  ParisDecember()};
}

inline std::vector<SampleDay> CrowdingDays() {
    return {ParisDecember(), ParisJune(), TropicalDay(), HighLatitudeWinterDay()};
}

inline SunPathTable SunPathOf(const SampleDay& day) {
    SunPathTable table{};
    ComputeSunPath(day.request, table);
    return table;
}

} // namespace horolux::testing
