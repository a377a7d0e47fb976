// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The span a sheet stays right, found with the program's sun, against the same
// rule run on an independent high-precision sun (VSOP87 through libnova).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/calendar.h"
#include "core/sheet_span.h"
#include "tests/core/reference_sun.h"

namespace horolux::testing {
namespace {

struct SpanPlace {
    const char* name;
    const char* latitude;
    const char* latitudeHemisphere;
    const char* longitude;
    const char* longitudeHemisphere;
    int zoneIndex;
    CivilDate date;
};

double Signed(const char* text, const char* hemisphere, const char* negative) {
    const double value = std::stod(text);
    return std::string(hemisphere) == negative ? -value : value;
}

// The day as the reference sun has it: an azimuth at every clock moment with
// the sun above the program's horizon altitude (0.8333 degrees down: the
// refraction and the sun's half diameter), and its altitude's sine.
SunDay ReferenceDay(ReferenceSun& reference, const SpanPlace& place, const CivilDate& date) {
    const double latitude = Signed(place.latitude, place.latitudeHemisphere, "South");
    const double longitude = Signed(place.longitude, place.longitudeHemisphere, "West");
    const double zone = ZoneOffsets[static_cast<std::size_t>(place.zoneIndex)];
    const double midnight = JulianDayAtMidnight(date.year, date.month, date.day);
    SunDay day;
    for (std::size_t i = 0; i < 289; ++i) {
        const double universalHours = 5.0 * static_cast<double>(i) / 60.0 - zone;
        const Horizontal sun = reference.At(midnight + universalHours / 24.0, latitude, longitude);
        const bool up = sun.altitude > -0.8333;
        day.azimuths[i] = up ? sun.azimuth : BelowHorizon;
        day.altitudeSines[i] = up ? std::sin(sun.altitude * reference_detail::Radian) : -1.0;
    }
    return day;
}

SheetSpan ReferenceSpan(const SpanPlace& place) {
    ReferenceSun reference;
    const SunDay sheet = ReferenceDay(reference, place, place.date);
    int before = 0, after = 0;
    while (
        before < SpanMostDaysEachWay &&
        SheetReadsRightOn(sheet, ReferenceDay(reference, place, AddDays(place.date, -before - 1))))
        ++before;
    while (after < SpanMostDaysEachWay &&
           SheetReadsRightOn(sheet, ReferenceDay(reference, place, AddDays(place.date, after + 1))))
        ++after;
    return {AddDays(place.date, -before), AddDays(place.date, after)};
}

SheetSpan ProgramSpan(const SpanPlace& place) {
    SunRequest in;
    in.latitude = Signed(place.latitude, place.latitudeHemisphere, "South");
    in.longitude = Signed(place.longitude, place.longitudeHemisphere, "West");
    in.date = place.date;
    in.zoneOffset = ZoneOffsets[static_cast<std::size_t>(place.zoneIndex)];
    return SpanOfSheet(in);
}

// Days between two dates, signed.
int DaysFrom(const CivilDate& from, const CivilDate& to) {
    for (int n = 0; n <= 400; ++n) {
        if (AddDays(from, n) == to)
            return n;
        if (AddDays(from, -n) == to)
            return -n;
    }
    ADD_FAILURE() << "dates more than 400 days apart";
    return 1000;
}

std::string Text(const CivilDate& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

TEST(SpanOfSheet, AgreesWithinADayWithTheHighPrecisionSun) {
    const SpanPlace places[] = {
        {"Paris, June solstice", "48.867", "North", "2.333", "East", 1, {2006, 6, 21}},
        {"Paris, December solstice", "48.867", "North", "2.333", "East", 1, {2006, 12, 21}},
        {"Paris, March equinox", "48.867", "North", "2.333", "East", 1, {2006, 3, 20}},
        {"Paris, across the new year", "48.867", "North", "2.333", "East", 1, {2006, 12, 30}},
        {"Quito, June", "0.18", "South", "78.47", "West", 30, {2006, 6, 21}},
        {"Quito, December", "0.18", "South", "78.47", "West", 30, {2006, 12, 21}},
        {"Sydney, June", "33.87", "South", "151.21", "East", 17, {2006, 6, 21}},
        {"68 N, June", "68", "North", "0", "East", 0, {2006, 6, 21}},
    };
    for (const SpanPlace& place : places) {
        SCOPED_TRACE(place.name);
        const SheetSpan program = ProgramSpan(place);
        const SheetSpan reference = ReferenceSpan(place);
        std::printf("%-28s program %s to %s, reference %s to %s\n", place.name,
                    Text(program.first).c_str(), Text(program.last).c_str(),
                    Text(reference.first).c_str(), Text(reference.last).c_str());
        EXPECT_LE(std::abs(DaysFrom(reference.first, program.first)), 1);
        EXPECT_LE(std::abs(DaysFrom(reference.last, program.last)), 1);
        // The sheet's own day lies within its span.
        EXPECT_GE(DaysFrom(program.first, place.date), 0);
        EXPECT_GE(DaysFrom(place.date, program.last), 0);
    }
}

} // namespace
} // namespace horolux::testing
