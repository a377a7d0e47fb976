// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Days that test how the dial's labels crowd: Paris at both solstices, a
// tropical day with the sun passing north of the zenith at noon, and a short
// high-latitude winter day whose labels all crowd near the top of the sheet;
// and days round the world whose labels fall in the lower half of the sheet.
// Shared by the dial's tests and the Qt canvas tests.
#pragma once

#include <string>
#include <vector>

#include "core/sun_path.h"
#include "dial/draw_dial.h"
#include "tests/support/paris_day.h"

namespace horolux::testing {

struct SampleDay {
    std::string name;
    SunPathInputs inputs;
    DialTexts texts;
};

inline SampleDay MakeSampleDay(std::string name, std::string latitude, std::string north,
                               std::string longitude, std::string east, std::string day,
                               int monthIndex, std::string month, int zoneIndex) {
    SunPathInputs in = ParisInputs();
    in.latitudeText = latitude;
    in.latitudeHemisphere = north;
    in.longitudeText = longitude;
    in.longitudeHemisphere = east;
    in.dayText = day;
    in.monthIndex = monthIndex;
    in.zoneIndex = zoneIndex;
    return {std::move(name), in,
            DialTexts{latitude, north, longitude, east, day, std::move(month), in.yearText, ""}};
}

inline SampleDay ParisJune() {
    return MakeSampleDay("Paris, 21 June", "48.867", "North", "2.333", "East", "21", 5, "Jun", 1);
}
inline SampleDay ParisDecember() {
    return MakeSampleDay("Paris, 21 December", "48.867", "North", "2.333", "East", "21", 11, "Dec",
                         1);
}
// Mumbai in June: the noon sun stands north of the zenith.
inline SampleDay TropicalDay() {
    return MakeSampleDay("Mumbai, 21 June", "19.076", "North", "72.878", "East", "21", 5, "Jun",
                         8); // GMT+5.5
}
// Reykjavik at midwinter: about four hours of sun, low in the south.
inline SampleDay HighLatitudeWinterDay() {
    return MakeSampleDay("Reykjavik, 21 December", "64.147", "North", "21.942", "West", "21", 11,
                         "Dec", 0); // GMT
}

// Days around the Earth whose shadows fall into the lower half of the sheet,
// or all round it, or turn the other way from their hemisphere's rule.
inline SampleDay SydneyJune() {
    return MakeSampleDay("Sydney, 21 June", "33.87", "South", "151.21", "East", "21", 5, "Jun",
                         17); // GMT+10
}
inline SampleDay Quito(std::string day, int monthIndex, std::string month) {
    return MakeSampleDay("Quito, " + day + " " + month, "0.18", "South", "78.47", "West", day,
                         monthIndex, month, 30); // GMT-5
}
// 10 degrees north in June: the noon sun stands north of the zenith.
inline SampleDay TenNorthJune() {
    return MakeSampleDay("10 N, 21 June", "10", "North", "0", "East", "21", 5, "Jun", 0);
}
// Tromso at midsummer: the sun never sets.
inline SampleDay TromsoJune() {
    return MakeSampleDay("Tromso, 21 June", "69.65", "North", "18.96", "East", "21", 5, "Jun", 1);
}

inline std::vector<SampleDay> RoundTheWorldDays() {
    return {SydneyJune(),   Quito("21", 2, "Mar"), Quito("21", 5, "Jun"), Quito("21", 11, "Dec"),
            TenNorthJune(), TromsoJune(),          ParisJune(),           ParisDecember()};
}

inline std::vector<SampleDay> CrowdingDays() {
    return {ParisDecember(), ParisJune(), TropicalDay(), HighLatitudeWinterDay()};
}

inline SunPathTable SunPathOf(const SampleDay& day) {
    SunPathTable table{};
    ComputeSunPath(day.inputs, table);
    return table;
}

} // namespace horolux::testing
