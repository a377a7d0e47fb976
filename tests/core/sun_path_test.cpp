// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/calendar.h"
#include "core/column_math.h"
#include "core/sun_path.h"
#include "tests/support/paris_day.h"

namespace horolux {
namespace {

constexpr int January = 0, February = 1, April = 3, June = 5, November = 10, December = 11;
constexpr int Gmt = 0, GmtPlus10 = 17;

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
    for (const char* elevation : {"-430", "-500", "-0.001"}) {
        auto in = Paris();
        in.elevationText = elevation;
        EXPECT_EQ(Compute(in), Compute(Paris())) << elevation;
    }
}

// Far from the solstices the declination's formula matters most: the window
// runs from about 518.9 to 1041.2 clock minutes (8:39 to 17:21).
TEST(ComputeSunPath, JanuaryCountsItsDaysFromTheYearBefore) {
    auto in = Paris();
    in.dayText = "15";
    in.monthIndex = January;
    const auto t = Compute(in);
    EXPECT_EQ(FirstUp(t), 104);
    EXPECT_EQ(LastUp(t), 208);
    ExpectAzimuths(t, {{144, 14.79}, {156, 0.02}, {168, -14.76}, {192, -41.95}});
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

int ZoneIndex(double offset) {
    return static_cast<int>(std::find(ZoneOffsets.begin(), ZoneOffsets.end(), offset) -
                            ZoneOffsets.begin());
}

// Kiritimati (1.87 N, 157.4 W) keeps GMT+14, a whole day ahead of its sun: its
// 21 June on that clock is, moment for moment, 20 June on GMT-10, and the
// dial shows the day's sun, not an empty sheet. Chatham (43.95 S, 176.55 W,
// GMT+12.75) likewise has its daylight around its clock's noon.
TEST(ComputeSunPath, PlacesADayAheadOfTheirSunHaveTheirDaylight) {
    SunPathInputs in = Paris();
    in.latitudeText = "1.87";
    in.longitudeText = "157.4";
    in.longitudeHemisphere = "West";
    in.dstText = "No";
    in.zoneIndex = ZoneIndex(14.0);
    const auto ahead = Compute(in);
    in.zoneIndex = ZoneIndex(-10.0);
    in.dayText = "20";
    const auto behind = Compute(in);
    EXPECT_EQ(FirstUp(ahead), FirstUp(behind));
    EXPECT_EQ(LastUp(ahead), LastUp(behind));
    EXPECT_GT(LastUp(ahead) - FirstUp(ahead), 130); // about twelve hours of sun
    for (int i = 0; i < 289; ++i)
        EXPECT_NEAR(ahead[i], behind[i], 1e-9) << i;

    in = Paris();
    in.latitudeText = "43.95";
    in.latitudeHemisphere = "South";
    in.longitudeText = "176.55";
    in.longitudeHemisphere = "West";
    in.dstText = "No";
    in.zoneIndex = ZoneIndex(12.75);
    const auto chatham = Compute(in);
    EXPECT_LT(FirstUp(chatham), 144);
    EXPECT_GT(LastUp(chatham), 156);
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

// The sun stays below the horizon all day: a sheet would have no line, so
// the day is refused with its own message, naming no input, and the table
// keeps what it held. A day with a single moment of sun still draws.
TEST(ComputeSunPath, PolarNightIsRefusedWithoutWritingTheTable) {
    auto south = Polar("80", June);
    south.latitudeHemisphere = "South";
    auto tromso = Paris();
    tromso.latitudeText = "69.65";
    tromso.longitudeText = "18.96";
    tromso.monthIndex = December;
    for (const SunPathInputs& in : {Polar("80", December), Polar("90", December), south, tromso}) {
        SCOPED_TRACE(in.latitudeText + " " + in.latitudeHemisphere);
        for (const ColumnMath* columns : {&Columns(), &ScalarColumns()}) {
            SunPathTable table;
            table.fill(7.0);
            try {
                ComputeSunPath(in, table, *columns);
                ADD_FAILURE() << "computed";
            } catch (const NoSunError& e) {
                EXPECT_STREQ(e.what(), "The sun does not rise there on that day");
                EXPECT_FALSE(dynamic_cast<const InputError*>(&e));
            }
            EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](double v) { return v == 7.0; }));
        }
    }
    // Tromso's last day with sun before the polar night: a few moments at noon.
    tromso.dayText = "26";
    tromso.monthIndex = November;
    const SunPathTable lastSun = Compute(tromso);
    EXPECT_GT(289 - CountBelow(lastSun), 0);
    EXPECT_LT(289 - CountBelow(lastSun), 20);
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

struct RefusedCase {
    const char* name;
    void (*change)(SunPathInputs&);
    SunPathField field;
    std::string message;
};

// Each input the computation cannot use is refused with a message that says
// what to do, naming the input to correct, before anything is written. The
// first failure in reading order is the one reported.
TEST(ComputeSunPath, RefusesWhatWouldDrawAWrongDialAndNamesTheInput) {
    using F = SunPathField;
    const std::string notANumber = "' is not a valid floating point value";
    const std::string elevationRange = "The elevation must be between -500 and 9000 meters";
    const std::string yearRange = "The year must be a whole number from 1 to 9999";
    const RefusedCase cases[] = {
        // Texts that are no number, in the order they are read.
        {"empty longitude", [](SunPathInputs& in) { in.longitudeText = ""; }, F::Longitude,
         "'" + notANumber},
        {"empty latitude", [](SunPathInputs& in) { in.latitudeText = ""; }, F::Latitude,
         "'" + notANumber},
        {"letters in the elevation", [](SunPathInputs& in) { in.elevationText = "high"; },
         F::Elevation, "'high" + notANumber},
        {"empty day", [](SunPathInputs& in) { in.dayText = ""; }, F::Day, "'" + notANumber},
        {"empty year", [](SunPathInputs& in) { in.yearText = ""; }, F::Year, "'" + notANumber},
        {"two bad texts: longitude first",
         [](SunPathInputs& in) {
             in.latitudeText = "x";
             in.longitudeText = "y";
         },
         F::Longitude, "'y" + notANumber},
        {"a bad text before a missing zone",
         [](SunPathInputs& in) {
             in.yearText = "x";
             in.zoneIndex = -1;
         },
         F::Year, "'x" + notANumber},
        {"day beyond the double range", [](SunPathInputs& in) { in.dayText = "1e400"; }, F::Day,
         "Floating point overflow"},
        {"elevation beyond the double range",
         [](SunPathInputs& in) { in.elevationText = "-1e400"; }, F::Elevation,
         "Floating point overflow"},

        // The other decimal separator: said when it would help, and only then.
        {"a point where the locale writes a comma",
         [](SunPathInputs& in) {
             in.decimalSeparator = ',';
             in.longitudeText = "2,333";
             in.latitudeText = "48.867";
         },
         F::Latitude, "'48.867" + notANumber + ". Use ',' as the decimal separator"},
        {"a comma where the locale writes a point",
         [](SunPathInputs& in) { in.longitudeText = "2,333"; }, F::Longitude,
         "'2,333" + notANumber + ". Use '.' as the decimal separator"},
        {"a comma in a number too large anyway",
         [](SunPathInputs& in) { in.elevationText = "1,5e400"; }, F::Elevation,
         "'1,5e400" + notANumber + ". Use '.' as the decimal separator"},
        {"two separators", [](SunPathInputs& in) { in.latitudeText = "48,867.5"; }, F::Latitude,
         "'48,867.5" + notANumber},
        {"the other separator does not help either",
         [](SunPathInputs& in) { in.latitudeText = "48,8x"; }, F::Latitude, "'48,8x" + notANumber},

        // Selections.
        {"no zone selected", [](SunPathInputs& in) { in.zoneIndex = -1; }, F::Zone,
         "Choose a time zone from the list"},
        {"zone past the list",
         [](SunPathInputs& in) { in.zoneIndex = static_cast<int>(ZoneOffsets.size()); }, F::Zone,
         "Choose a time zone from the list"},
        {"no month selected", [](SunPathInputs& in) { in.monthIndex = -1; }, F::Month,
         "Choose a month from the list"},
        {"month past the list", [](SunPathInputs& in) { in.monthIndex = 12; }, F::Month,
         "Choose a month from the list"},
        {"a missing month before a bad latitude",
         [](SunPathInputs& in) {
             in.monthIndex = -1;
             in.latitudeText = "-91";
         },
         F::Month, "Choose a month from the list"},

        // The place.
        {"Sydney as a web map shows it",
         [](SunPathInputs& in) {
             in.latitudeText = "-33.87";
             in.latitudeHemisphere = "South";
         },
         F::Latitude, "Type the latitude without a minus sign and choose South from the list"},
        {"a latitude just below 0", [](SunPathInputs& in) { in.latitudeText = "-1e-300"; },
         F::Latitude, "Type the latitude without a minus sign and choose South from the list"},
        {"negative and beyond the pole", [](SunPathInputs& in) { in.latitudeText = "-91"; },
         F::Latitude, "Type the latitude without a minus sign and choose South from the list"},
        {"latitude 91", [](SunPathInputs& in) { in.latitudeText = "91"; }, F::Latitude,
         "The latitude must be between 0 and 90 degrees"},
        {"latitude just past 90", [](SunPathInputs& in) { in.latitudeText = "90.0000000001"; },
         F::Latitude, "The latitude must be between 0 and 90 degrees"},
        {"latitude 91 and a hemisphere outside the list",
         [](SunPathInputs& in) {
             in.latitudeText = "91";
             in.latitudeHemisphere = "Nord";
         },
         F::Latitude, "The latitude must be between 0 and 90 degrees"},
        {"hemisphere Nord", [](SunPathInputs& in) { in.latitudeHemisphere = "Nord"; },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"hemisphere in lower case", [](SunPathInputs& in) { in.latitudeHemisphere = "south"; },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"hemisphere with a trailing blank",
         [](SunPathInputs& in) { in.latitudeHemisphere = "South "; }, F::LatitudeHemisphere,
         "Choose North or South from the list"},
        {"empty hemisphere", [](SunPathInputs& in) { in.latitudeHemisphere = ""; },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"a bad hemisphere before a negative longitude",
         [](SunPathInputs& in) {
             in.latitudeHemisphere = "xyz";
             in.longitudeText = "-2";
         },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"longitude west typed with a minus sign",
         [](SunPathInputs& in) { in.longitudeText = "-73.94"; }, F::Longitude,
         "Type the longitude without a minus sign and choose West from the list"},
        {"longitude 181", [](SunPathInputs& in) { in.longitudeText = "181"; }, F::Longitude,
         "The longitude must be between 0 and 180 degrees"},
        {"longitude 1000", [](SunPathInputs& in) { in.longitudeText = "1000"; }, F::Longitude,
         "The longitude must be between 0 and 180 degrees"},
        {"longitude hemisphere in lower case",
         [](SunPathInputs& in) { in.longitudeHemisphere = "east"; }, F::LongitudeHemisphere,
         "Choose East or West from the list"},
        {"empty longitude hemisphere", [](SunPathInputs& in) { in.longitudeHemisphere = ""; },
         F::LongitudeHemisphere, "Choose East or West from the list"},
        {"a bad longitude hemisphere before day 0",
         [](SunPathInputs& in) {
             in.longitudeHemisphere = "Ost";
             in.dayText = "0";
         },
         F::LongitudeHemisphere, "Choose East or West from the list"},

        // The elevation: from the shores below sea level to above the highest
        // summit.
        {"elevation 1e30", [](SunPathInputs& in) { in.elevationText = "1e30"; }, F::Elevation,
         elevationRange},
        {"elevation -10,000,000", [](SunPathInputs& in) { in.elevationText = "-10000000"; },
         F::Elevation, elevationRange},
        {"elevation just above 9000", [](SunPathInputs& in) { in.elevationText = "9000.001"; },
         F::Elevation, elevationRange},
        {"elevation just below -500", [](SunPathInputs& in) { in.elevationText = "-500.001"; },
         F::Elevation, elevationRange},
        {"elevation at the end of the double range",
         [](SunPathInputs& in) { in.elevationText = "-1.7976931348623157e308"; }, F::Elevation,
         elevationRange},
        {"a bad longitude before a bad elevation",
         [](SunPathInputs& in) {
             in.longitudeText = "181";
             in.elevationText = "1e30";
         },
         F::Longitude, "The longitude must be between 0 and 180 degrees"},
        {"a bad longitude hemisphere before a bad elevation",
         [](SunPathInputs& in) {
             in.longitudeHemisphere = "Ost";
             in.elevationText = "9001";
         },
         F::LongitudeHemisphere, "Choose East or West from the list"},
        {"a bad elevation before a bad year",
         [](SunPathInputs& in) {
             in.elevationText = "10000";
             in.yearText = "0";
         },
         F::Elevation, elevationRange},

        // The year: a whole number of the calendar's four digits.
        {"year 2006.5", [](SunPathInputs& in) { in.yearText = "2006.5"; }, F::Year, yearRange},
        {"year 0", [](SunPathInputs& in) { in.yearText = "0"; }, F::Year, yearRange},
        {"year -0", [](SunPathInputs& in) { in.yearText = "-0"; }, F::Year, yearRange},
        {"year -1", [](SunPathInputs& in) { in.yearText = "-1"; }, F::Year, yearRange},
        {"year 10000", [](SunPathInputs& in) { in.yearText = "10000"; }, F::Year, yearRange},
        {"year 1,000,000", [](SunPathInputs& in) { in.yearText = "1000000"; }, F::Year, yearRange},
        {"year 10,000,000", [](SunPathInputs& in) { in.yearText = "1e7"; }, F::Year, yearRange},
        {"a year at the end of the double range", [](SunPathInputs& in) { in.yearText = "1e308"; },
         F::Year, yearRange},
        {"a year just past the last", [](SunPathInputs& in) { in.yearText = "9999.000001"; },
         F::Year, yearRange},
        {"a year with a fraction before a bad daylight text",
         [](SunPathInputs& in) {
             in.yearText = "-0.5";
             in.dstText = "maybe";
         },
         F::Year, yearRange},
        {"a bad year before day 32",
         [](SunPathInputs& in) {
             in.dayText = "32";
             in.yearText = "2006.5";
         },
         F::Year, yearRange},
        {"a year far away before 30 February",
         [](SunPathInputs& in) {
             in.dayText = "30";
             in.monthIndex = February;
             in.yearText = "1e20";
         },
         F::Year, yearRange},

        // The day.
        {"day 0", [](SunPathInputs& in) { in.dayText = "0"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 32", [](SunPathInputs& in) { in.dayText = "32"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 1.5", [](SunPathInputs& in) { in.dayText = "1.5"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day -1", [](SunPathInputs& in) { in.dayText = "-1"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 1e300", [](SunPathInputs& in) { in.dayText = "1e300"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 32 and a good year", [](SunPathInputs& in) { in.dayText = "32"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"31 February",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.monthIndex = February;
         },
         F::Day, "Feb 2006 has 28 days"},
        {"29 February 2005",
         [](SunPathInputs& in) {
             in.dayText = "29";
             in.monthIndex = February;
             in.yearText = "2005";
         },
         F::Day, "Feb 2005 has 28 days"},
        {"29 February 1900: no leap year in the Gregorian calendar",
         [](SunPathInputs& in) {
             in.dayText = "29";
             in.monthIndex = February;
             in.yearText = "1900";
         },
         F::Day, "Feb 1900 has 28 days"},
        {"30 February of a leap year",
         [](SunPathInputs& in) {
             in.dayText = "30";
             in.monthIndex = February;
             in.yearText = "2004";
         },
         F::Day, "Feb 2004 has 29 days"},
        {"the year as a whole number, however typed",
         [](SunPathInputs& in) {
             in.dayText = "29";
             in.monthIndex = February;
             in.yearText = "2.005e3";
         },
         F::Day, "Feb 2005 has 28 days"},
        {"30 February of the last year, a leap year",
         [](SunPathInputs& in) {
             in.dayText = "30";
             in.monthIndex = February;
             in.yearText = "9996";
         },
         F::Day, "Feb 9996 has 29 days"},
        {"29 February of the first year",
         [](SunPathInputs& in) {
             in.dayText = "29";
             in.monthIndex = February;
             in.yearText = "1";
         },
         F::Day, "Feb 1 has 28 days"},
        {"31 June", [](SunPathInputs& in) { in.dayText = "31"; }, F::Day, "Jun 2006 has 30 days"},
        {"31 April",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.monthIndex = April;
         },
         F::Day, "Apr 2006 has 30 days"},
        {"31 November",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.monthIndex = November;
         },
         F::Day, "Nov 2006 has 30 days"},
        {"a day past the month before a bad daylight text",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.dstText = "maybe";
         },
         F::Day, "Jun 2006 has 30 days"},

        // Daylight saving time.
        {"daylight maybe", [](SunPathInputs& in) { in.dstText = "maybe"; }, F::Daylight,
         "Choose Yes or No from the list"},
        {"daylight in lower case", [](SunPathInputs& in) { in.dstText = "yes"; }, F::Daylight,
         "Choose Yes or No from the list"},
        {"empty daylight", [](SunPathInputs& in) { in.dstText = ""; }, F::Daylight,
         "Choose Yes or No from the list"},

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
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.field);
        }
        EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](double a) { return a == 7.0; }));
        // The reading step alone refuses the same input with the same words.
        try {
            CheckSunPathInputs(in);
            ADD_FAILURE() << "no error from the check alone";
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

// The edges of every range still draw a dial: every entry written, each an
// azimuth or BelowHorizon.
TEST(ComputeSunPath, TheEdgesOfEachRangeStillDraw) {
    const struct {
        const char* name;
        void (*change)(SunPathInputs&);
    } cases[] = {
        {"latitude 0", [](SunPathInputs& in) { in.latitudeText = "0"; }},
        {"latitude 0 South",
         [](SunPathInputs& in) {
             in.latitudeText = "0";
             in.latitudeHemisphere = "South";
         }},
        {"latitude -0, typed with a sign", [](SunPathInputs& in) { in.latitudeText = "-0"; }},
        {"latitude 90", [](SunPathInputs& in) { in.latitudeText = "90"; }},
        {"latitude 90 South in its summer",
         [](SunPathInputs& in) {
             in.latitudeText = "90";
             in.latitudeHemisphere = "South";
             in.monthIndex = December;
         }},
        {"longitude 0", [](SunPathInputs& in) { in.longitudeText = "0"; }},
        {"longitude -0.0", [](SunPathInputs& in) { in.longitudeText = "-0.0"; }},
        {"longitude 180 East", [](SunPathInputs& in) { in.longitudeText = "180"; }},
        {"longitude 180 West",
         [](SunPathInputs& in) {
             in.longitudeText = "180";
             in.longitudeHemisphere = "West";
         }},
        {"29 February 2004",
         [](SunPathInputs& in) {
             in.dayText = "29";
             in.monthIndex = February;
             in.yearText = "2004";
         }},
        {"29 February 2000",
         [](SunPathInputs& in) {
             in.dayText = "29";
             in.monthIndex = February;
             in.yearText = "2000";
         }},
        {"28 February 2005",
         [](SunPathInputs& in) {
             in.dayText = "28";
             in.monthIndex = February;
             in.yearText = "2005";
         }},
        {"31 December",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.monthIndex = December;
         }},
        {"31 January",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.monthIndex = January;
         }},
        {"30 June", [](SunPathInputs& in) { in.dayText = "30"; }},
        {"1 June", [](SunPathInputs& in) { in.dayText = "1"; }},
        {"a whole day typed with decimals", [](SunPathInputs& in) { in.dayText = "21.0"; }},
        {"daylight Yes", [](SunPathInputs& in) { in.dstText = "Yes"; }},
        {"elevation below sea level", [](SunPathInputs& in) { in.elevationText = "-430"; }},
        {"elevation -500", [](SunPathInputs& in) { in.elevationText = "-500"; }},
        {"elevation 9000", [](SunPathInputs& in) { in.elevationText = "9000"; }},
        {"year 1", [](SunPathInputs& in) { in.yearText = "1"; }},
        {"year 9999", [](SunPathInputs& in) { in.yearText = "9999"; }},
        {"year 9999 typed with decimals", [](SunPathInputs& in) { in.yearText = "9.999e3"; }},
        {"31 December 9999",
         [](SunPathInputs& in) {
             in.dayText = "31";
             in.monthIndex = December;
             in.yearText = "9999";
         }},
        {"1 January of year 1",
         [](SunPathInputs& in) {
             in.dayText = "1";
             in.monthIndex = January;
             in.yearText = "1";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Paris();
        c.change(in);
        SunPathTable table;
        table.fill(7.0);
        ASSERT_NO_THROW(CheckSunPathInputs(in));
        ASSERT_NO_THROW(ComputeSunPath(in, table));
        for (double a : table)
            EXPECT_TRUE(a == BelowHorizon || (a != 7.0 && std::abs(a) <= 180.0)) << a;
    }
}

TEST(ComputeSunPath, ZeroTypedWithASignIsZero) {
    auto zero = Paris();
    zero.latitudeText = "0";
    zero.longitudeText = "0";
    auto signedZero = Paris();
    signedZero.latitudeText = "-0";
    signedZero.longitudeText = "-.0";
    EXPECT_EQ(Compute(signedZero), Compute(zero));
}

TEST(ComputeSunPath, HugeInputsAreRefusedOrFailWithTheArithmeticsMessagesOrStayFinite) {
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
            } catch (const HoroluxError& e) {
                SUCCEED() << e.what(); // refused, or an arithmetic failure
            }
        }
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
TEST(ComputeSunPath, AgreesWithThePlainStepByStepForm) {
    for (const ColumnMath* columns : {&Columns(), &ScalarColumns()}) {
        SCOPED_TRACE(columns == &ScalarColumns() ? "one by one" : "quickest");
        std::mt19937_64 random(20061);
        std::uniform_real_distribution<double> latitude(0, 89.99), longitude(0, 180),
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
            const int y = year(random), m = month(random);
            in.dayText =
                std::to_string(std::uniform_int_distribution<int>(1, DaysInMonth(m, y))(random));
            in.yearText = std::to_string(y);
            in.zoneIndex = zone(random);
            in.monthIndex = m;
            in.dstText = coin(random) ? "Yes" : "No";
            SunPathTable fast, plain;
            testing::PlainSunPath(in, plain);
            try {
                ComputeSunPath(in, fast, *columns);
            } catch (const NoSunError&) {
                // Refused exactly when the plain form has no moment of sun.
                ASSERT_EQ(CountBelow(plain), 289)
                    << in.latitudeText << " " << in.latitudeHemisphere;
                continue;
            }
            for (int i = 0; i < 289; ++i) {
                ASSERT_EQ(fast[i] == BelowHorizon, plain[i] == BelowHorizon)
                    << "entry " << i << " at " << in.latitudeText << " " << in.latitudeHemisphere;
                worst = std::max(worst, std::abs(fast[i] - plain[i]));
            }
        }
        EXPECT_LE(worst, 1e-9);
    }
}

// A day count so far from 1976 that the sun's longitude would leave the range
// of the angle's 32-bit turn count in the middle of the day can no longer be
// typed: the day is refused as a day before any entry is written, on both
// ways of computing the columns.
TEST(ComputeSunPath, ADayFarOutsideTheMonthIsRefusedBeforeAnyEntryIsWritten) {
    auto in = Paris();
    in.dayText = "2178752123.75";
    for (const ColumnMath* columns : {&Columns(), &ScalarColumns()}) {
        SunPathTable fast;
        fast.fill(7.0);
        try {
            ComputeSunPath(in, fast, *columns);
            ADD_FAILURE() << "computed";
        } catch (const InputError& e) {
            EXPECT_EQ(e.field(), SunPathField::Day);
        }
        EXPECT_TRUE(std::all_of(fast.begin(), fast.end(), [](double v) { return v == 7.0; }));
    }
}

} // namespace
} // namespace horolux
