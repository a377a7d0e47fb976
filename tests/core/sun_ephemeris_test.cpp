// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's low-precision sun against an independent high-precision one
// (VSOP87 through libnova), for places in both hemispheres and the tropics on
// days from 1950 to 2050.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/sun_path.h"
#include "tests/core/reference_sun.h"

namespace horolux::testing {
namespace {

// A published apparent place computed with the full VSOP87 theory, nutation
// and aberration: 1992 October 13.0 dynamical time, right ascension
// 13h13m30.749s, declination -7 deg 47' 01.74". If libnova's frame or the
// corrections above were wrong, this would be off by a tenth of a degree.
TEST(ReferenceSun, ReproducesAPublishedApparentPlace) {
    const Equatorial sun = ApparentSun(2448908.5);
    EXPECT_NEAR(sun.rightAscension, (13 + 13 / 60.0 + 30.749 / 3600.0) * 15.0, 1e-4);
    EXPECT_NEAR(sun.declination, -(7 + 47 / 60.0 + 1.74 / 3600.0), 1e-4);
}

struct Place {
    const char* name;
    const char* latitude;
    const char* latitudeHemisphere;
    const char* longitude;
    const char* longitudeHemisphere;
    int zoneIndex; // the place's standard time in the zone list
};

// Far north and far south, mid-latitudes, and the tropics, where the sun
// passes close to the zenith and the azimuth turns fastest.
constexpr Place Places[] = {
    {"Paris", "48.867", "North", "2.333", "East", 1},
    {"Reykjavik", "64.15", "North", "21.94", "West", 0},
    {"Tromso", "69.65", "North", "18.96", "East", 1},
    {"Anchorage", "61.22", "North", "149.90", "West", 35},
    {"Kathmandu", "27.72", "North", "85.32", "East", 9},
    {"Mumbai", "19.08", "North", "72.88", "East", 8},
    {"Honolulu", "21.31", "North", "157.86", "West", 37},
    {"Singapore", "1.29", "North", "103.85", "East", 13},
    {"Quito", "0.18", "South", "78.47", "West", 30},
    {"Nairobi", "1.29", "South", "36.82", "East", 3},
    {"Darwin", "12.46", "South", "130.84", "East", 16},
    {"Rio de Janeiro", "22.91", "South", "43.17", "West", 27},
    {"Sydney", "33.87", "South", "151.21", "East", 17},
    {"Cape Town", "33.92", "South", "18.42", "East", 2},
    {"Wellington", "41.29", "South", "174.78", "East", 21},
    {"Ushuaia", "54.80", "South", "68.30", "West", 27},
};

double Signed(const char* text, const char* hemisphere, const char* negative) {
    const double value = std::stod(text);
    return std::string(hemisphere) == negative ? -value : value;
}

struct Agreement {
    std::size_t count;
    double median, p99, worst;
    std::string worstCase;
};

// Random days at each of the places, the same for a given seed: the place,
// its request and the date's parts.
struct PlaceDay {
    const Place* place;
    SunRequest request;
    int year, month, day;
};

std::vector<PlaceDay> RandomPlaceDays(unsigned seed, int daysPerPlace) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> year(1950, 2050), month(1, 12), day(1, 28);
    std::vector<PlaceDay> days;
    for (const Place& place : Places) {
        for (int n = 0; n < daysPerPlace; ++n) {
            const int y = year(random), m = month(random), d = day(random);
            SunRequest in;
            in.latitude = Signed(place.latitude, place.latitudeHemisphere, "South");
            in.longitude = Signed(place.longitude, place.longitudeHemisphere, "West");
            in.date = {y, m, d};
            in.zoneOffset = ZoneOffsets[static_cast<std::size_t>(place.zoneIndex)];
            days.push_back({&place, in, y, m, d});
        }
    }
    return days;
}

// Azimuth differences for every moment at which the sun stands between 5
// and 80 degrees up: below that the sky's refraction, above it the turning
// of the azimuth near the zenith, say more about the question than about the
// model.
Agreement MeasureAgreement(int daysPerPlace) {
    ReferenceSun reference;
    std::vector<double> differences;
    Agreement result{};
    for (const auto& [place, in, y, m, d] : RandomPlaceDays(1950, daysPerPlace)) {
        const double latitude = in.latitude, longitude = in.longitude;
        SunPathTable table;
        try {
            ComputeSunPath(in, table);
        } catch (const NoSunError&) {
            // A polar night: refused, which the moments below must bear
            // out by having no sun up either.
            table.fill(BelowHorizon);
        }

        const double midnight = JulianDayAtMidnight(y, m, d);
        const double zone = in.zoneOffset;
        for (int i = 0; i < 289; ++i) {
            const double universalHours = 5.0 * i / 60.0 - zone;
            const Horizontal sun =
                reference.At(midnight + universalHours / 24.0, latitude, longitude);
            if (sun.altitude < 5.0 || sun.altitude > 80.0)
                continue;
            EXPECT_NE(table[i], BelowHorizon)
                << place->name << " " << y << "-" << m << "-" << d << " entry " << i;
            const double difference = std::abs(reference_detail::Wrap180(table[i] - sun.azimuth));
            if (difference > result.worst) {
                result.worst = difference;
                char text[160];
                std::snprintf(text, sizeof text,
                              "%s %d-%02d-%02d entry %d: %.4f against %.4f, sun %.1f up",
                              place->name, y, m, d, i, table[i], sun.azimuth, sun.altitude);
                result.worstCase = text;
            }
            differences.push_back(difference);
        }
    }
    std::sort(differences.begin(), differences.end());
    result.count = differences.size();
    if (!differences.empty()) {
        result.median = differences[differences.size() / 2];
        result.p99 = differences[static_cast<std::size_t>(
            0.99 * static_cast<double>(differences.size() - 1))];
    }
    return result;
}

TEST(ComputeSunPath, AgreesWithAHighPrecisionSunFrom1950To2050) {
    const Agreement a = MeasureAgreement(24);
    ASSERT_GT(a.count, 10000u);
    char figures[120];
    std::snprintf(figures, sizeof figures, "median %.4f, p99 %.4f, worst %.4f degrees over %zu",
                  a.median, a.p99, a.worst, a.count);
    std::printf("Azimuth against the reference: %s\nWorst: %s\n", figures, a.worstCase.c_str());
    RecordProperty("agreement", figures);
    RecordProperty("worst_case", a.worstCase);
    EXPECT_LE(a.worst, 0.05) << a.worstCase;
}

// The altitude the sheet's shadow tips are drawn from, held to the same
// reference as the azimuth: a dot lies height / tan(altitude) from the stick,
// so an error of 0.02 degrees moves the tip of a 60 mm stick with the sun 20
// degrees up by less than 0.2 mm.
TEST(ComputeSunDay, AltitudeAgreesWithAHighPrecisionSun) {
    ReferenceSun reference;
    double worst = 0.0;
    std::size_t count = 0;
    std::string worstCase;
    for (const auto& [place, in, y, m, d] : RandomPlaceDays(2027, 6)) {
        const double latitude = in.latitude, longitude = in.longitude;
        SunDay sunDay;
        try {
            sunDay = ComputeSunDay(in);
        } catch (const NoSunError&) {
            continue;
        }
        const double midnight = JulianDayAtMidnight(y, m, d);
        for (int i = 0; i < 289; ++i) {
            const double universalHours = 5.0 * i / 60.0 - in.zoneOffset;
            const Horizontal sun =
                reference.At(midnight + universalHours / 24.0, latitude, longitude);
            if (sun.altitude < 5.0)
                continue;
            const double altitude = std::asin(sunDay.altitudeSines[static_cast<std::size_t>(i)]) /
                                    reference_detail::Radian;
            const double difference = std::abs(altitude - sun.altitude);
            ++count;
            if (difference > worst) {
                worst = difference;
                worstCase = std::string(place->name) + " " + std::to_string(y) + "-" +
                            std::to_string(m) + "-" + std::to_string(d) + " entry " +
                            std::to_string(i);
            }
        }
    }
    ASSERT_GT(count, 1000u);
    std::printf("Altitude against the reference: worst %.4f degrees over %zu (%s)\n", worst, count,
                worstCase.c_str());
    EXPECT_LE(worst, 0.02) << worstCase;
}

} // namespace
} // namespace horolux::testing
