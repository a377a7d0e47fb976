// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/calendar.h"
#include "core/column_math.h"
#include "core/sun_path.h"
#include "tests/support/paris_day.h"

namespace horolux {
namespace {

constexpr int January = 1, February = 2, June = 6, November = 11, December = 12;

// Paris on 21 June 2006, the program's usual example.
SunRequest Paris() {
    return testing::ParisRequest();
}

SunPathTable Compute(const SunRequest& in) {
    SunPathTable table;
    table.fill(12345.0);
    ComputeSunPath(in, table);
    return table;
}

int FirstUp(const SunPathTable& t) {
    return static_cast<int>(
        std::find_if(t.begin(), t.end(), [](double a) { return a != BelowHorizon; }) - t.begin());
}
int LastUp(const SunPathTable& t) {
    int last = -1;
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (t[i] != BelowHorizon)
            last = i;
    return last;
}
int CountBelow(const SunPathTable& t) {
    return static_cast<int>(std::count(t.begin(), t.end(), BelowHorizon));
}

struct Azimuth {
    int index;
    double degrees; // to two decimals
};

void ExpectAzimuths(const SunPathTable& t, std::initializer_list<Azimuth> expected) {
    for (const auto& e : expected) {
        EXPECT_NEAR(t[e.index], e.degrees, 0.005) << "entry " << e.index;
        EXPECT_LE(std::abs(t[e.index]), 180.0);
    }
}

TEST(ComputeSunPath, ParisOnTheLongestDay) {
    const auto t = Compute(Paris());
    EXPECT_EQ(FirstUp(t), 58);
    EXPECT_EQ(LastUp(t), 251);
    EXPECT_EQ(CountBelow(t), 58 + 37);
    ExpectAzimuths(t, {{58, 127.83},
                       {96, 93.95},
                       {144, 26.82},
                       {154, 1.29},
                       {155, -1.38},
                       {192, -72.55},
                       {251, -127.86}});
}

TEST(ComputeSunPath, DaylightSavingMovesTheDayTwelveEntriesLater) {
    const auto standard = Compute(Paris());
    auto in = Paris();
    in.daylightSaving = true;
    const auto summer = Compute(in);
    EXPECT_EQ(FirstUp(summer), 70);
    EXPECT_EQ(LastUp(summer), 263);
    EXPECT_NEAR(summer[156], 26.82, 0.005);
    for (int i = 12; i < 289; ++i) {
        if (standard[i - 12] == BelowHorizon)
            EXPECT_EQ(summer[i], BelowHorizon) << i;
        else
            EXPECT_NEAR(summer[i], standard[i - 12], 1e-12) << i;
    }
}

TEST(ComputeSunPath, ElevationWidensTheWindow) {
    auto in = Paris();
    in.elevation = 1000;
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 56);
    EXPECT_EQ(LastUp(t), 253);
}

TEST(ComputeSunPath, BelowSeaLevelCountsAsSeaLevel) {
    for (double elevation : {-430.0, -500.0, -0.001}) {
        auto in = Paris();
        in.elevation = elevation;
        EXPECT_EQ(Compute(in), Compute(Paris())) << elevation;
    }
}

// Far from the solstices the declination's formula matters most: the window
// runs from about 518.9 to 1041.2 clock minutes (8:39 to 17:21).
TEST(ComputeSunPath, JanuaryCountsItsDaysFromTheYearBefore) {
    auto in = Paris();
    in.date = {2006, January, 15};
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 104);
    EXPECT_EQ(LastUp(t), 208);
    ExpectAzimuths(t, {{144, 14.79}, {156, 0.02}, {168, -14.76}, {192, -41.95}});
}

TEST(ComputeSunPath, SydneyInWinterSeesTheSunPassNorth) {
    SunRequest in = Paris();
    in.latitude = -33.87;
    in.longitude = 151.21;
    in.zoneOffset = 10;
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 84);
    EXPECT_EQ(LastUp(t), 202);
    ExpectAzimuths(t, {{96, 126.92}, {140, 175.42}, {143, 179.51}, {144, -179.13}});
    for (int i = 140; i < 143; ++i)
        EXPECT_LT(t[i], t[i + 1]) << i;
}

// Kiritimati (1.87 N, 157.4 W) keeps GMT+14, a whole day ahead of its sun: its
// 21 June on that clock is, moment for moment, 20 June on GMT-10, and the
// dial shows the day's sun, not an empty sheet. Chatham (43.95 S, 176.55 W,
// GMT+12.75) likewise has its daylight around its clock's noon.
TEST(ComputeSunPath, PlacesADayAheadOfTheirSunHaveTheirDaylight) {
    SunRequest in = Paris();
    in.latitude = 1.87;
    in.longitude = -157.4;
    in.zoneOffset = 14;
    const auto ahead = Compute(in);
    in.zoneOffset = -10;
    in.date.day = 20;
    const auto behind = Compute(in);
    EXPECT_EQ(FirstUp(ahead), FirstUp(behind));
    EXPECT_EQ(LastUp(ahead), LastUp(behind));
    EXPECT_GT(LastUp(ahead) - FirstUp(ahead), 130); // about twelve hours of sun
    for (int i = 0; i < 289; ++i)
        EXPECT_NEAR(ahead[i], behind[i], 1e-9) << i;

    in = Paris();
    in.latitude = -43.95;
    in.longitude = -176.55;
    in.zoneOffset = 12.75;
    const auto chatham = Compute(in);
    EXPECT_LT(FirstUp(chatham), 144);
    EXPECT_GT(LastUp(chatham), 156);
}

SunRequest Polar(double latitude, int month) {
    SunRequest in = Paris();
    in.latitude = latitude;
    in.longitude = 0;
    in.zoneOffset = 0;
    in.date.month = month;
    return in;
}

TEST(ComputeSunPath, PolarDayHasNoNight) {
    const auto t = Compute(Polar(80, June));
    EXPECT_EQ(CountBelow(t), 0);
    ExpectAzimuths(t, {{0, -179.61}, {144, 0.48}});
    EXPECT_EQ(CountBelow(Compute(Polar(90, June))), 0);
}

// The sun stays below the horizon all day: a sheet would have no line, so
// the day is refused with its own message, naming no input, and the table
// keeps what it held. A day with a single moment of sun still draws.
TEST(ComputeSunPath, PolarNightIsRefusedWithoutWritingTheTable) {
    auto tromso = Paris();
    tromso.latitude = 69.65;
    tromso.longitude = 18.96;
    tromso.date.month = December;
    for (const SunRequest& in :
         {Polar(80, December), Polar(90, December), Polar(-80, June), tromso}) {
        SCOPED_TRACE(in.latitude);
        for (const ColumnMath* columns : {&Columns(), &ScalarColumns()}) {
            SunPathTable table;
            table.fill(7.0);
            try {
                ComputeSunPath(in, table, *columns);
                ADD_FAILURE() << "computed";
            } catch (const NoSunError& e) {
                EXPECT_STREQ(e.what(), "The sun does not rise there on that day");
            }
            EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](double v) { return v == 7.0; }));
        }
    }
    // Tromso's last day with sun before the polar night: a few moments at noon.
    tromso.date = {2006, November, 26};
    const SunPathTable lastSun = Compute(tromso);
    EXPECT_GT(289 - CountBelow(lastSun), 0);
    EXPECT_LT(289 - CountBelow(lastSun), 20);
}

// The zero of a coordinate is nudged off the pole of the formulas, on the
// side its sign gives.
TEST(ComputeSunPath, ZeroCoordinatesAreNudgedToTheirSide) {
    auto zero = Paris();
    zero.latitude = 0.0;
    zero.longitude = 0.0;
    auto tiny = Paris();
    tiny.latitude = 0.000000001;
    tiny.longitude = 0.000000001;
    EXPECT_EQ(Compute(zero), Compute(tiny));
    zero.latitude = zero.longitude = -0.0;
    tiny.latitude = tiny.longitude = -0.000000001;
    EXPECT_EQ(Compute(zero), Compute(tiny));
}

// The edges of every range still draw a dial: every entry written, each an
// azimuth or BelowHorizon.
TEST(ComputeSunPath, TheEdgesOfEachRangeStillDraw) {
    const struct {
        const char* name;
        void (*change)(SunRequest&);
    } cases[] = {
        {"latitude 90", [](SunRequest& in) { in.latitude = 90; }},
        {"latitude -90 in its summer",
         [](SunRequest& in) {
             in.latitude = -90;
             in.date.month = December;
         }},
        {"longitude 180", [](SunRequest& in) { in.longitude = 180; }},
        {"longitude -180", [](SunRequest& in) { in.longitude = -180; }},
        {"elevation -500", [](SunRequest& in) { in.elevation = MinElevation; }},
        {"elevation 9000", [](SunRequest& in) { in.elevation = MaxElevation; }},
        {"29 February 2000",
         [](SunRequest& in) {
             in.date = {2000, February, 29};
         }},
        {"31 December 9999",
         [](SunRequest& in) {
             in.date = {LastYear, December, 31};
         }},
        {"1 January of year 1",
         [](SunRequest& in) {
             in.date = {FirstYear, January, 1};
         }},
        {"the easternmost zone", [](SunRequest& in) { in.zoneOffset = 14; }},
        {"the westernmost zone", [](SunRequest& in) { in.zoneOffset = -12; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Paris();
        c.change(in);
        SunPathTable table;
        table.fill(7.0);
        EXPECT_TRUE(IsWithinRange(in));
        ASSERT_NO_THROW(ComputeSunPath(in, table));
        for (double a : table)
            EXPECT_TRUE(a == BelowHorizon || (a != 7.0 && std::abs(a) <= 180.0)) << a;
    }
}

// A request outside the ranges, which the program's reading never makes, is
// refused before anything is computed or written: no value the computation
// was not made for reaches it, NaN and infinity included.
TEST(ComputeSunPath, RefusesARequestOutsideItsRangesWithoutWritingTheTable) {
    const struct {
        const char* name;
        void (*change)(SunRequest&);
    } cases[] = {
        {"latitude past the pole", [](SunRequest& in) { in.latitude = 90.0000001; }},
        {"latitude past the south pole", [](SunRequest& in) { in.latitude = -91; }},
        {"latitude NaN", [](SunRequest& in) { in.latitude = std::nan(""); }},
        {"longitude past 180", [](SunRequest& in) { in.longitude = 180.5; }},
        {"longitude -infinity", [](SunRequest& in) { in.longitude = -HUGE_VAL; }},
        {"elevation above 9000", [](SunRequest& in) { in.elevation = 9000.001; }},
        {"elevation below -500", [](SunRequest& in) { in.elevation = -501; }},
        {"elevation NaN", [](SunRequest& in) { in.elevation = std::nan(""); }},
        {"year 0", [](SunRequest& in) { in.date.year = 0; }},
        {"year 10000", [](SunRequest& in) { in.date.year = 10000; }},
        {"month 0", [](SunRequest& in) { in.date.month = 0; }},
        {"month 13", [](SunRequest& in) { in.date.month = 13; }},
        {"31 June", [](SunRequest& in) { in.date.day = 31; }},
        {"29 February 1900",
         [](SunRequest& in) {
             in.date = {1900, February, 29};
         }},
        {"day 0", [](SunRequest& in) { in.date.day = 0; }},
        {"a zone the list lacks", [](SunRequest& in) { in.zoneOffset = 0.3; }},
        {"zone offset NaN", [](SunRequest& in) { in.zoneOffset = std::nan(""); }},
        {"zone offset infinite", [](SunRequest& in) { in.zoneOffset = HUGE_VAL; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Paris();
        c.change(in);
        EXPECT_FALSE(IsWithinRange(in));
        for (const ColumnMath* columns : {&Columns(), &ScalarColumns()}) {
            SunPathTable table;
            table.fill(7.0);
            EXPECT_THROW(ComputeSunPath(in, table, *columns), RequestOutOfRange);
            EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](double v) { return v == 7.0; }));
        }
        EXPECT_THROW(ComputeSunDay(in), RequestOutOfRange);
    }
}

} // namespace
} // namespace horolux

#include "tests/core/plain_sun_path.h"

namespace horolux {
namespace {

// The program's computation is organised for speed (the whole day in columns,
// four sines at a time where the processor allows, shared terms and
// identities, no azimuth for moments outside the window, the library's arc
// cosine); over places and days all around the world it stays within 1e-9
// degrees of the plain form and marks exactly the same moments, with the
// vector functions and with the one-by-one ones.
TEST(ComputeSunPath, TheSunOnTheMeridianAtASampledMomentIsDueSouth) {
    // Quezon City on 12 Feb 2027 has the sun crossing the meridian right at
    // 12:10 (entry 146), where the angle convention used to push the
    // azimuth's arc cosine past -1 and fail the whole day. Neighbouring
    // longitudes move the crossing across that moment.
    SunRequest in;
    in.latitude = 14.6488;
    in.elevation = 0;
    in.date = {2027, 2, 12};
    in.zoneOffset = 8;
    for (int step = -100; step <= 100; ++step) {
        in.longitude = 121.0509 + step * 0.0005;
        SCOPED_TRACE(in.longitude);
        SunPathTable table;
        ASSERT_NO_THROW(table = Compute(in));
        // Entries run from east (positive) through south (0) to west.
        EXPECT_LT(std::abs(table[146]), 0.5);
        EXPECT_GT(table[145], table[146]);
        EXPECT_GT(table[146], table[147]);
    }
}

TEST(ComputeSunPath, AgreesWithThePlainStepByStepForm) {
    for (const ColumnMath* columns : {&Columns(), &ScalarColumns()}) {
        SCOPED_TRACE(columns == &ScalarColumns() ? "one by one" : "quickest");
        std::mt19937_64 random(20061);
        std::uniform_real_distribution<double> latitude(0, 89.99), longitude(0, 180),
            elevation(-100, 4000);
        std::uniform_int_distribution<int> zone(0, static_cast<int>(ZoneOffsets.size()) - 1),
            month(1, 12), year(1900, 2100), coin(0, 1);
        double worst = 0;
        for (int n = 0; n < 3000; ++n) {
            SunRequest in;
            in.latitude = latitude(random) * (coin(random) ? 1 : -1);
            in.longitude = longitude(random) * (coin(random) ? 1 : -1);
            in.elevation = elevation(random);
            const int y = year(random), m = month(random);
            in.date = {y, m, std::uniform_int_distribution<int>(1, DaysInMonth(y, m))(random)};
            in.zoneOffset = ZoneOffsets[static_cast<std::size_t>(zone(random))];
            in.daylightSaving = coin(random) == 1;
            SunPathTable fast, plain;
            testing::PlainSunPath(in, plain);
            try {
                ComputeSunPath(in, fast, *columns);
            } catch (const NoSunError&) {
                // Refused exactly when the plain form has no moment of sun.
                ASSERT_EQ(CountBelow(plain), 289) << in.latitude;
                continue;
            }
            for (int i = 0; i < 289; ++i) {
                ASSERT_EQ(fast[i] == BelowHorizon, plain[i] == BelowHorizon)
                    << "entry " << i << " at " << in.latitude;
                worst = std::max(worst, std::abs(fast[i] - plain[i]));
            }
        }
        EXPECT_LE(worst, 1e-9);
    }
}

} // namespace
} // namespace horolux
