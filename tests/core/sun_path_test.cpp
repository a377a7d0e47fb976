#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/sun_path.h"
#include "tests/support/paris_day.h"

namespace horolux {
namespace {

constexpr int June = 5, January = 0, February = 1, March = 2, December = 11;
constexpr int Gmt = 0, GmtPlus1 = 1, GmtPlus10 = 17;

// Paris on 21 June 2006, the program's usual example.
SunPathInputs Paris() {
    return testing::ParisInputs();
}

SunPathTable Compute(const SunPathInputs& in) {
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
    in.dstText = "Yes";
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
    in.elevationText = "1000";
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 56);
    EXPECT_EQ(LastUp(t), 253);
}

TEST(ComputeSunPath, BelowSeaLevelCountsAsSeaLevel) {
    auto in = Paris();
    in.elevationText = "-430";
    EXPECT_EQ(Compute(in), Compute(Paris()));
}

TEST(ComputeSunPath, JanuaryCountsItsDaysFromTheYearBefore) {
    auto in = Paris();
    in.dayText = "15";
    in.monthIndex = January;
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 105);
    EXPECT_EQ(LastUp(t), 207);
    ExpectAzimuths(t, {{144, 14.73}, {156, 0.02}, {168, -14.70}, {192, -41.79}});
}

TEST(ComputeSunPath, SydneyInWinterSeesTheSunPassNorth) {
    SunPathInputs in = Paris();
    in.latitudeText = "33.87";
    in.latitudeHemisphere = "South";
    in.longitudeText = "151.21";
    in.zoneIndex = GmtPlus10;
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 84);
    EXPECT_EQ(LastUp(t), 202);
    ExpectAzimuths(t, {{96, 126.92}, {140, 175.42}, {143, 179.51}, {144, -179.13}});
    for (int i = 140; i < 143; ++i)
        EXPECT_LT(t[i], t[i + 1]) << i;
}

SunPathInputs Polar(const char* latitude, int month) {
    SunPathInputs in = Paris();
    in.latitudeText = latitude;
    in.longitudeText = "0";
    in.zoneIndex = Gmt;
    in.monthIndex = month;
    return in;
}

TEST(ComputeSunPath, PolarDayHasNoNight) {
    const auto t = Compute(Polar("80", June));
    EXPECT_EQ(CountBelow(t), 0);
    ExpectAzimuths(t, {{0, -179.61}, {144, 0.48}});
    EXPECT_EQ(CountBelow(Compute(Polar("90", June))), 0);
}

TEST(ComputeSunPath, PolarNightHasNoSun) {
    // The sun stays about 13 degrees below the horizon all day: no moment of
    // the day may be drawn as a shadow line.
    EXPECT_EQ(CountBelow(Compute(Polar("80", December))), 289);
    EXPECT_EQ(CountBelow(Compute(Polar("90", December))), 289);
    auto south = Polar("80", June);
    south.latitudeHemisphere = "South";
    EXPECT_EQ(CountBelow(Compute(south)), 289);
}

TEST(ComputeSunPath, DaysRunOnPastTheEndOfTheMonth) {
    auto feb31 = Paris();
    feb31.dayText = "31";
    feb31.monthIndex = February;
    auto mar3 = Paris();
    mar3.dayText = "3";
    mar3.monthIndex = March;
    EXPECT_EQ(Compute(feb31), Compute(mar3));
}

TEST(ComputeSunPath, HemisphereTextsCompareExactly) {
    auto lower = Paris();
    lower.latitudeHemisphere = "south";
    EXPECT_EQ(Compute(lower), Compute(Paris()));
    auto west = Paris();
    west.longitudeHemisphere = "east"; // anything but "East" counts as west
    auto typedWest = Paris();
    typedWest.longitudeHemisphere = "West";
    EXPECT_EQ(Compute(west), Compute(typedWest));
    EXPECT_NE(Compute(west), Compute(Paris()));
}

TEST(ComputeSunPath, ZeroCoordinatesAndTheBareSeparator) {
    auto zero = Paris();
    zero.latitudeText = "0";
    auto separator = Paris();
    separator.latitudeText = ".";
    auto tiny = Paris();
    tiny.latitudeText = "0.000000001";
    EXPECT_EQ(Compute(zero), Compute(tiny));
    EXPECT_EQ(Compute(separator), Compute(tiny));
    auto blanks = Paris();
    blanks.latitudeText = "  48.867  ";
    EXPECT_EQ(Compute(blanks), Compute(Paris()));
}

TEST(ComputeSunPath, UsesTheLocaleSeparator) {
    auto in = Paris();
    in.decimalSeparator = ',';
    in.latitudeText = "48,867";
    in.longitudeText = "2,333";
    EXPECT_EQ(Compute(in), Compute(Paris()));
}

struct FailureCase {
    const char* name;
    void (*change)(SunPathInputs&);
    std::string message;
};

TEST(ComputeSunPath, AFailureBeforeTheFirstMomentLeavesTheTableUntouched) {
    const FailureCase cases[] = {
        {"empty longitude", [](SunPathInputs& in) { in.longitudeText = ""; },
         "'' is not a valid floating point value"},
        {"comma in latitude", [](SunPathInputs& in) { in.latitudeText = "48,867"; },
         "'48,867' is not a valid floating point value"},
        {"empty year", [](SunPathInputs& in) { in.yearText = ""; },
         "'' is not a valid floating point value"},
        {"two bad texts: longitude first",
         [](SunPathInputs& in) {
             in.latitudeText = "x";
             in.longitudeText = "y";
         },
         "'y' is not a valid floating point value"},
        {"day beyond the double range", [](SunPathInputs& in) { in.dayText = "1e400"; },
         "Floating point overflow"},
        {"no zone selected", [](SunPathInputs& in) { in.zoneIndex = -1; },
         "Choose a time zone from the list"},
        {"zone past the list",
         [](SunPathInputs& in) { in.zoneIndex = static_cast<int>(ZoneOffsets.size()); },
         "Choose a time zone from the list"},
        {"no month selected", [](SunPathInputs& in) { in.monthIndex = -1; },
         "Choose a month from the list"},
        {"month past the list", [](SunPathInputs& in) { in.monthIndex = 12; },
         "Choose a month from the list"},
        {"a year millions of years away", [](SunPathInputs& in) { in.yearText = "1e7"; },
         "Invalid floating point operation"},
        {"a year at the end of the double range", [](SunPathInputs& in) { in.yearText = "1e308"; },
         "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Paris();
        c.change(in);
        SunPathTable table;
        table.fill(7.0);
        try {
            ComputeSunPath(in, table);
            ADD_FAILURE() << "no error";
        } catch (const HoroluxError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](double a) { return a == 7.0; }));
    }
}

TEST(ComputeSunPath, HugeInputsFailWithTheArithmeticsMessagesOrStayFinite) {
    const char* texts[] = {"1e300", "-1e300", "1.7976931348623157e308", "1e9", "-1e9",
                           "400",   "-720"};
    for (const char* text : texts) {
        for (int field = 0; field < 4; ++field) {
            auto in = Paris();
            std::string* target[] = {&in.latitudeText, &in.longitudeText, &in.elevationText,
                                     &in.dayText};
            *target[field] = text;
            SunPathTable table{};
            try {
                ComputeSunPath(in, table);
                for (double a : table)
                    EXPECT_TRUE(a == BelowHorizon || (std::isfinite(a) && std::abs(a) <= 180.0))
                        << text << " in field " << field << ": " << a;
            } catch (const FloatError& e) {
                SUCCEED() << e.what();
            }
        }
    }
}

} // namespace
} // namespace horolux

#include "plain_sun_path.h"

namespace horolux {
namespace {

// The program's computation is organised for speed (shared terms, no azimuth
// for moments outside the window, the library's arc cosine); over places and
// days all around the world it stays within 1e-12 degrees of the plain form
// and marks exactly the same moments.
TEST(ComputeSunPath, AgreesWithThePlainStepByStepForm) {
    std::mt19937_64 random(20061);
    std::uniform_real_distribution<double> latitude(0, 89.99), longitude(0, 180), day(1, 32),
        elevation(-100, 4000);
    std::uniform_int_distribution<int> zone(0, static_cast<int>(ZoneOffsets.size()) - 1),
        month(0, 11), year(1900, 2100), coin(0, 1);
    double worst = 0;
    for (int n = 0; n < 3000; ++n) {
        SunPathInputs in;
        in.latitudeText = std::to_string(latitude(random));
        in.latitudeHemisphere = coin(random) ? "North" : "South";
        in.longitudeText = std::to_string(longitude(random));
        in.longitudeHemisphere = coin(random) ? "East" : "West";
        in.elevationText = std::to_string(elevation(random));
        in.dayText = std::to_string(static_cast<int>(day(random)));
        in.yearText = std::to_string(year(random));
        in.zoneIndex = zone(random);
        in.monthIndex = month(random);
        in.dstText = coin(random) ? "Yes" : "No";
        SunPathTable fast, plain;
        ComputeSunPath(in, fast);
        testing::PlainSunPath(in, plain);
        for (int i = 0; i < 289; ++i) {
            ASSERT_EQ(fast[i] == BelowHorizon, plain[i] == BelowHorizon)
                << "entry " << i << " at " << in.latitudeText << " " << in.latitudeHemisphere;
            worst = std::max(worst, std::abs(fast[i] - plain[i]));
        }
    }
    EXPECT_LE(worst, 1e-12);
}

} // namespace
} // namespace horolux
