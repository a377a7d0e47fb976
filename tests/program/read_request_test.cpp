// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's texts read into the computation's request: the values
// they make, and every refusal with its words, the input it names and the
// order the inputs are read in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/calendar.h"
#include "core/sun_path.h"
#include "program/inputs/read_request.h"
#include "program/model/sundial_model.h"
#include "tests/support/paris_input_texts.h"
#include "tests/support/sundial_model_probe.h"

namespace horolux {
namespace {

// The texts as the controls hold them, with the user's decimal separator.
struct Typed : InputTexts {
    char decimalSeparator = '.';
};

Typed Paris() {
    Typed in;
    static_cast<InputTexts&>(in) = testing::ParisInputTexts();
    return in;
}

SunPathTable Filled(double value) {
    SunPathTable table;
    table.fill(value);
    return table;
}

SunPathTable Compute(const Typed& in) {
    SunPathTable table = Filled(12345.0);
    ComputeSunPath(ReadSunRequest(in, in.decimalSeparator), table);
    return table;
}

// What the texts make: signed degrees (the hemisphere's sign, -0 typed as 0),
// the date, the zone's offset and the daylight-saving choice.
TEST(ReadSunRequest, TheValuesTheTextsMake) {
    const struct {
        const char* name;
        void (*change)(Typed&);
        SunRequest expected;
    } cases[] = {
        {"Paris", [](Typed&) {}, {48.867, 2.333, 0.0, {2006, 6, 21}, 1.0, false}},
        {"south and west",
         [](Typed& in) {
             in.latitude = "33.87";
             in.latitudeHemisphere = "South";
             in.longitude = "73.94";
             in.longitudeHemisphere = "West";
         },
         {-33.87, -73.94, 0.0, {2006, 6, 21}, 1.0, false}},
        {"the locale's comma, blanks around",
         [](Typed& in) {
             in.decimalSeparator = ',';
             in.latitude = " 48,867 ";
             in.longitude = "2,333";
             in.elevation = "1,5e3";
         },
         {48.867, 2.333, 1500.0, {2006, 6, 21}, 1.0, false}},
        {"whole numbers typed with decimals and exponents",
         [](Typed& in) {
             in.day = "2.9e1";
             in.month = "Feb";
             in.year = "2.004e3";
         },
         {48.867, 2.333, 0.0, {2004, 2, 29}, 1.0, false}},
        {"a zone of quarter hours, daylight saving",
         [](Typed& in) {
             in.zone = "GMT+5.75";
             in.daylightSaving = "Yes";
             in.elevation = "-430";
         },
         {48.867, 2.333, -430.0, {2006, 6, 21}, 5.75, true}},
        {"the first and the last day",
         [](Typed& in) {
             in.day = "31";
             in.month = "Dec";
             in.year = "9999";
             in.zone = "GMT-12";
         },
         {48.867, 2.333, 0.0, {9999, 12, 31}, -12.0, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Typed in = Paris();
        c.change(in);
        const SunRequest read = ReadSunRequest(in, in.decimalSeparator);
        EXPECT_EQ(read, c.expected);
        EXPECT_TRUE(IsWithinRange(read));
    }
}

// 0 typed with a minus sign is 0 on the hemisphere's side; 0 on the second
// side of a list (South, West) keeps that side as the sign of its zero, which
// the computation nudges off the pole of its formulas the same way.
TEST(ReadSunRequest, ZeroTakesTheSideOfItsHemisphere) {
    const struct {
        const char* typed;
        const char* latitudeHemisphere;
        const char* longitudeHemisphere;
        bool negative;
    } cases[] = {
        {"0", "North", "East", false},   {"-0", "North", "East", false},
        {"-.0", "North", "East", false}, {"0", "South", "West", true},
        {"-0", "South", "West", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.latitudeHemisphere);
        Typed in = Paris();
        in.latitude = in.longitude = c.typed;
        in.latitudeHemisphere = c.latitudeHemisphere;
        in.longitudeHemisphere = c.longitudeHemisphere;
        const SunRequest read = ReadSunRequest(in, '.');
        EXPECT_EQ(read.latitude, 0.0);
        EXPECT_EQ(read.longitude, 0.0);
        EXPECT_EQ(std::signbit(read.latitude), c.negative);
        EXPECT_EQ(std::signbit(read.longitude), c.negative);
    }
}

TEST(ReadSunRequest, ZeroCoordinatesAndTheBareSeparator) {
    auto zero = Paris();
    zero.latitude = "0";
    auto separator = Paris();
    separator.latitude = ".";
    auto tiny = Paris();
    tiny.latitude = "0.000000001";
    EXPECT_EQ(Compute(zero), Compute(tiny));
    EXPECT_EQ(Compute(separator), Compute(tiny));
    auto blanks = Paris();
    blanks.latitude = "  48.867  ";
    EXPECT_EQ(Compute(blanks), Compute(Paris()));
}

TEST(ReadSunRequest, UsesTheLocaleSeparator) {
    auto in = Paris();
    in.decimalSeparator = ',';
    in.latitude = "48,867";
    in.longitude = "2,333";
    EXPECT_EQ(Compute(in), Compute(Paris()));
}

struct RefusedCase {
    const char* name;
    void (*change)(Typed&);
    SunPathField field;
    std::string message;
};

// Each input the computation cannot use is refused with a message that says
// what to do, naming the input to correct, before anything is written. The
// first failure in reading order is the one reported.
TEST(ReadSunRequest, RefusesWhatWouldDrawAWrongDialAndNamesTheInput) {
    using F = SunPathField;
    const std::string notANumber = "' is not a valid floating point value";
    const std::string elevationRange = "The elevation must be between -500 and 9000 meters";
    const std::string yearRange = "The year must be a whole number from 1 to 9999";
    const RefusedCase cases[] = {
        // Texts that are no number, in the order they are read.
        {"empty longitude", [](Typed& in) { in.longitude = ""; }, F::Longitude, "'" + notANumber},
        {"empty latitude", [](Typed& in) { in.latitude = ""; }, F::Latitude, "'" + notANumber},
        {"letters in the elevation", [](Typed& in) { in.elevation = "high"; }, F::Elevation,
         "'high" + notANumber},
        {"empty day", [](Typed& in) { in.day = ""; }, F::Day, "'" + notANumber},
        {"empty year", [](Typed& in) { in.year = ""; }, F::Year, "'" + notANumber},
        {"two bad texts: longitude first",
         [](Typed& in) {
             in.latitude = "x";
             in.longitude = "y";
         },
         F::Longitude, "'y" + notANumber},
        {"a bad text before a missing zone",
         [](Typed& in) {
             in.year = "x";
             in.zone = "";
         },
         F::Year, "'x" + notANumber},
        {"day beyond the double range", [](Typed& in) { in.day = "1e400"; }, F::Day,
         "Floating point overflow"},
        {"elevation beyond the double range", [](Typed& in) { in.elevation = "-1e400"; },
         F::Elevation, "Floating point overflow"},

        // The other decimal separator: said when it would help, and only then.
        {"a point where the locale writes a comma",
         [](Typed& in) {
             in.decimalSeparator = ',';
             in.longitude = "2,333";
             in.latitude = "48.867";
         },
         F::Latitude, "'48.867" + notANumber + ". Use ',' as the decimal separator"},
        {"a comma where the locale writes a point", [](Typed& in) { in.longitude = "2,333"; },
         F::Longitude, "'2,333" + notANumber + ". Use '.' as the decimal separator"},
        {"a comma in a number too large anyway", [](Typed& in) { in.elevation = "1,5e400"; },
         F::Elevation, "'1,5e400" + notANumber + ". Use '.' as the decimal separator"},
        {"two separators", [](Typed& in) { in.latitude = "48,867.5"; }, F::Latitude,
         "'48,867.5" + notANumber},
        {"the other separator does not help either", [](Typed& in) { in.latitude = "48,8x"; },
         F::Latitude, "'48,8x" + notANumber},

        // Selections.
        {"no zone selected", [](Typed& in) { in.zone = ""; }, F::Zone,
         "Choose a time zone from the list"},
        {"zone past the list", [](Typed& in) { in.zone = "GMT+15"; }, F::Zone,
         "Choose a time zone from the list"},
        {"no month selected", [](Typed& in) { in.month = ""; }, F::Month,
         "Choose a month from the list"},
        {"month past the list", [](Typed& in) { in.month = "13"; }, F::Month,
         "Choose a month from the list"},
        {"a missing month before a bad latitude",
         [](Typed& in) {
             in.month = "";
             in.latitude = "-91";
         },
         F::Month, "Choose a month from the list"},

        // The place.
        {"Sydney as a web map shows it",
         [](Typed& in) {
             in.latitude = "-33.87";
             in.latitudeHemisphere = "South";
         },
         F::Latitude, "Type the latitude without a minus sign and choose South from the list"},
        {"a latitude just below 0", [](Typed& in) { in.latitude = "-1e-300"; }, F::Latitude,
         "Type the latitude without a minus sign and choose South from the list"},
        {"negative and beyond the pole", [](Typed& in) { in.latitude = "-91"; }, F::Latitude,
         "Type the latitude without a minus sign and choose South from the list"},
        {"latitude 91", [](Typed& in) { in.latitude = "91"; }, F::Latitude,
         "The latitude must be between 0 and 90 degrees"},
        {"latitude just past 90", [](Typed& in) { in.latitude = "90.0000000001"; }, F::Latitude,
         "The latitude must be between 0 and 90 degrees"},
        {"latitude 91 and a hemisphere outside the list",
         [](Typed& in) {
             in.latitude = "91";
             in.latitudeHemisphere = "Nord";
         },
         F::Latitude, "The latitude must be between 0 and 90 degrees"},
        {"hemisphere Nord", [](Typed& in) { in.latitudeHemisphere = "Nord"; },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"hemisphere in lower case", [](Typed& in) { in.latitudeHemisphere = "south"; },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"hemisphere with a trailing blank", [](Typed& in) { in.latitudeHemisphere = "South "; },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"empty hemisphere", [](Typed& in) { in.latitudeHemisphere = ""; }, F::LatitudeHemisphere,
         "Choose North or South from the list"},
        {"a bad hemisphere before a negative longitude",
         [](Typed& in) {
             in.latitudeHemisphere = "xyz";
             in.longitude = "-2";
         },
         F::LatitudeHemisphere, "Choose North or South from the list"},
        {"longitude west typed with a minus sign", [](Typed& in) { in.longitude = "-73.94"; },
         F::Longitude, "Type the longitude without a minus sign and choose West from the list"},
        {"longitude 181", [](Typed& in) { in.longitude = "181"; }, F::Longitude,
         "The longitude must be between 0 and 180 degrees"},
        {"longitude 1000", [](Typed& in) { in.longitude = "1000"; }, F::Longitude,
         "The longitude must be between 0 and 180 degrees"},
        {"longitude hemisphere in lower case", [](Typed& in) { in.longitudeHemisphere = "east"; },
         F::LongitudeHemisphere, "Choose East or West from the list"},
        {"empty longitude hemisphere", [](Typed& in) { in.longitudeHemisphere = ""; },
         F::LongitudeHemisphere, "Choose East or West from the list"},
        {"a bad longitude hemisphere before day 0",
         [](Typed& in) {
             in.longitudeHemisphere = "Ost";
             in.day = "0";
         },
         F::LongitudeHemisphere, "Choose East or West from the list"},

        // The elevation: from the shores below sea level to above the highest
        // summit.
        {"elevation 1e30", [](Typed& in) { in.elevation = "1e30"; }, F::Elevation, elevationRange},
        {"elevation -10,000,000", [](Typed& in) { in.elevation = "-10000000"; }, F::Elevation,
         elevationRange},
        {"elevation just above 9000", [](Typed& in) { in.elevation = "9000.001"; }, F::Elevation,
         elevationRange},
        {"elevation just below -500", [](Typed& in) { in.elevation = "-500.001"; }, F::Elevation,
         elevationRange},
        {"elevation at the end of the double range",
         [](Typed& in) { in.elevation = "-1.7976931348623157e308"; }, F::Elevation, elevationRange},
        {"a bad longitude before a bad elevation",
         [](Typed& in) {
             in.longitude = "181";
             in.elevation = "1e30";
         },
         F::Longitude, "The longitude must be between 0 and 180 degrees"},
        {"a bad longitude hemisphere before a bad elevation",
         [](Typed& in) {
             in.longitudeHemisphere = "Ost";
             in.elevation = "9001";
         },
         F::LongitudeHemisphere, "Choose East or West from the list"},
        {"a bad elevation before a bad year",
         [](Typed& in) {
             in.elevation = "10000";
             in.year = "0";
         },
         F::Elevation, elevationRange},

        // The year: a whole number of the calendar's four digits.
        {"year 2006.5", [](Typed& in) { in.year = "2006.5"; }, F::Year, yearRange},
        {"year 0", [](Typed& in) { in.year = "0"; }, F::Year, yearRange},
        {"year -0", [](Typed& in) { in.year = "-0"; }, F::Year, yearRange},
        {"year -1", [](Typed& in) { in.year = "-1"; }, F::Year, yearRange},
        {"year 10000", [](Typed& in) { in.year = "10000"; }, F::Year, yearRange},
        {"year 1,000,000", [](Typed& in) { in.year = "1000000"; }, F::Year, yearRange},
        {"year 10,000,000", [](Typed& in) { in.year = "1e7"; }, F::Year, yearRange},
        {"a year at the end of the double range", [](Typed& in) { in.year = "1e308"; }, F::Year,
         yearRange},
        {"a year just past the last", [](Typed& in) { in.year = "9999.000001"; }, F::Year,
         yearRange},
        {"a year with a fraction before a bad daylight text",
         [](Typed& in) {
             in.year = "-0.5";
             in.daylightSaving = "maybe";
         },
         F::Year, yearRange},
        {"a bad year before day 32",
         [](Typed& in) {
             in.day = "32";
             in.year = "2006.5";
         },
         F::Year, yearRange},
        {"a year far away before 30 February",
         [](Typed& in) {
             in.day = "30";
             in.month = "Feb";
             in.year = "1e20";
         },
         F::Year, yearRange},

        // The day.
        {"day 0", [](Typed& in) { in.day = "0"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 32", [](Typed& in) { in.day = "32"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 1.5", [](Typed& in) { in.day = "1.5"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day -1", [](Typed& in) { in.day = "-1"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 1e300", [](Typed& in) { in.day = "1e300"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"day 32 and a good year", [](Typed& in) { in.day = "32"; }, F::Day,
         "The day must be a whole number from 1 to 31"},
        {"31 February",
         [](Typed& in) {
             in.day = "31";
             in.month = "Feb";
         },
         F::Day, "Feb 2006 has 28 days"},
        {"29 February 2005",
         [](Typed& in) {
             in.day = "29";
             in.month = "Feb";
             in.year = "2005";
         },
         F::Day, "Feb 2005 has 28 days"},
        {"29 February 1900: no leap year in the Gregorian calendar",
         [](Typed& in) {
             in.day = "29";
             in.month = "Feb";
             in.year = "1900";
         },
         F::Day, "Feb 1900 has 28 days"},
        {"30 February of a leap year",
         [](Typed& in) {
             in.day = "30";
             in.month = "Feb";
             in.year = "2004";
         },
         F::Day, "Feb 2004 has 29 days"},
        {"the year as a whole number, however typed",
         [](Typed& in) {
             in.day = "29";
             in.month = "Feb";
             in.year = "2.005e3";
         },
         F::Day, "Feb 2005 has 28 days"},
        {"30 February of the last year, a leap year",
         [](Typed& in) {
             in.day = "30";
             in.month = "Feb";
             in.year = "9996";
         },
         F::Day, "Feb 9996 has 29 days"},
        {"29 February of the first year",
         [](Typed& in) {
             in.day = "29";
             in.month = "Feb";
             in.year = "1";
         },
         F::Day, "Feb 1 has 28 days"},
        {"31 June", [](Typed& in) { in.day = "31"; }, F::Day, "Jun 2006 has 30 days"},
        {"31 April",
         [](Typed& in) {
             in.day = "31";
             in.month = "Apr";
         },
         F::Day, "Apr 2006 has 30 days"},
        {"31 November",
         [](Typed& in) {
             in.day = "31";
             in.month = "Nov";
         },
         F::Day, "Nov 2006 has 30 days"},
        {"a day past the month before a bad daylight text",
         [](Typed& in) {
             in.day = "31";
             in.daylightSaving = "maybe";
         },
         F::Day, "Jun 2006 has 30 days"},

        // Daylight saving time.
        {"daylight maybe", [](Typed& in) { in.daylightSaving = "maybe"; }, F::Daylight,
         "Choose Yes or No from the list"},
        {"daylight in lower case", [](Typed& in) { in.daylightSaving = "yes"; }, F::Daylight,
         "Choose Yes or No from the list"},
        {"empty daylight", [](Typed& in) { in.daylightSaving = ""; }, F::Daylight,
         "Choose Yes or No from the list"},

    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Paris();
        c.change(in);
        try {
            ReadSunRequest(in, in.decimalSeparator);
            ADD_FAILURE() << "no error";
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.field);
        }
        // The preview refuses it with the same words, keeping its table.
        SundialModel model = testing::SundialModelProbe::WithTable(Filled(7.0));
        try {
            model.ComputeSunPath(in, in.decimalSeparator);
            ADD_FAILURE() << "no error from the model";
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.field(), c.field);
        }
        EXPECT_EQ(testing::SundialModelProbe::SunPath(model), Filled(7.0));
    }
}

// The "Sheet" list: one of its two entries, exactly; empty keeps the kind
// already set; anything else is refused as the list's, and the model keeps
// its sheet and its kind.
TEST(ReadSheetKind, TheListsEntriesOrNothing) {
    const struct {
        const char* text;
        std::optional<SheetKind> kind;
    } taken[] = {{"This day", SheetKind::Day}, {"Whole year", SheetKind::Year}, {"", std::nullopt}};
    for (const auto& c : taken) {
        auto in = Paris();
        in.sheet = c.text;
        EXPECT_EQ(ReadSheetKind(in), c.kind) << c.text;
    }
    for (const char* refused : {"whole year", "Year", "This day ", "Whole"}) {
        SCOPED_TRACE(refused);
        auto in = Paris();
        in.sheet = refused;
        try {
            ReadSheetKind(in);
            ADD_FAILURE() << "no error";
        } catch (const InputError& e) {
            EXPECT_STREQ(e.what(), "Choose This day or Whole year from the list");
            EXPECT_EQ(e.field(), SunPathField::Sheet);
        }
        SundialModel model = testing::SundialModelProbe::WithTable(Filled(7.0));
        EXPECT_THROW(model.ComputeSunPath(in, in.decimalSeparator), InputError);
        EXPECT_EQ(testing::SundialModelProbe::SunPath(model), Filled(7.0));
        EXPECT_EQ(model.Sheet(), SheetKind::Day);
    }
}

// The edges of every range still draw a dial: every entry written, each an
// azimuth or BelowHorizon.
TEST(ReadSunRequest, TheEdgesOfEachRangeStillDraw) {
    const struct {
        const char* name;
        void (*change)(Typed&);
    } cases[] = {
        {"latitude 0", [](Typed& in) { in.latitude = "0"; }},
        {"latitude 0 South",
         [](Typed& in) {
             in.latitude = "0";
             in.latitudeHemisphere = "South";
         }},
        {"latitude -0, typed with a sign", [](Typed& in) { in.latitude = "-0"; }},
        {"latitude 90", [](Typed& in) { in.latitude = "90"; }},
        {"latitude 90 South in its summer",
         [](Typed& in) {
             in.latitude = "90";
             in.latitudeHemisphere = "South";
             in.month = "Dec";
         }},
        {"longitude 0", [](Typed& in) { in.longitude = "0"; }},
        {"longitude -0.0", [](Typed& in) { in.longitude = "-0.0"; }},
        {"longitude 180 East", [](Typed& in) { in.longitude = "180"; }},
        {"longitude 180 West",
         [](Typed& in) {
             in.longitude = "180";
             in.longitudeHemisphere = "West";
         }},
        {"29 February 2004",
         [](Typed& in) {
             in.day = "29";
             in.month = "Feb";
             in.year = "2004";
         }},
        {"29 February 2000",
         [](Typed& in) {
             in.day = "29";
             in.month = "Feb";
             in.year = "2000";
         }},
        {"28 February 2005",
         [](Typed& in) {
             in.day = "28";
             in.month = "Feb";
             in.year = "2005";
         }},
        {"31 December",
         [](Typed& in) {
             in.day = "31";
             in.month = "Dec";
         }},
        {"31 January",
         [](Typed& in) {
             in.day = "31";
             in.month = "Jan";
         }},
        {"30 June", [](Typed& in) { in.day = "30"; }},
        {"1 June", [](Typed& in) { in.day = "1"; }},
        {"a whole day typed with decimals", [](Typed& in) { in.day = "21.0"; }},
        {"daylight Yes", [](Typed& in) { in.daylightSaving = "Yes"; }},
        {"elevation below sea level", [](Typed& in) { in.elevation = "-430"; }},
        {"elevation -500", [](Typed& in) { in.elevation = "-500"; }},
        {"elevation 9000", [](Typed& in) { in.elevation = "9000"; }},
        {"year 1", [](Typed& in) { in.year = "1"; }},
        {"year 9999", [](Typed& in) { in.year = "9999"; }},
        {"year 9999 typed with decimals", [](Typed& in) { in.year = "9.999e3"; }},
        {"31 December 9999",
         [](Typed& in) {
             in.day = "31";
             in.month = "Dec";
             in.year = "9999";
         }},
        {"1 January of year 1",
         [](Typed& in) {
             in.day = "1";
             in.month = "Jan";
             in.year = "1";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Paris();
        c.change(in);
        SunPathTable table = Filled(7.0);
        SunRequest request;
        ASSERT_NO_THROW(request = ReadSunRequest(in, in.decimalSeparator));
        EXPECT_TRUE(IsWithinRange(request));
        ASSERT_NO_THROW(ComputeSunPath(request, table));
        for (double a : table)
            EXPECT_TRUE(a == BelowHorizon || (a != 7.0 && std::abs(a) <= 180.0)) << a;
    }
}

TEST(ReadSunRequest, ZeroTypedWithASignIsZero) {
    auto zero = Paris();
    zero.latitude = "0";
    zero.longitude = "0";
    auto signedZero = Paris();
    signedZero.latitude = "-0";
    signedZero.longitude = "-.0";
    EXPECT_EQ(Compute(signedZero), Compute(zero));
}

TEST(ReadSunRequest, HugeInputsAreRefusedOrFailWithTheArithmeticsMessagesOrStayFinite) {
    const char* texts[] = {"1e300", "-1e300", "1.7976931348623157e308", "1e9", "-1e9",
                           "400",   "-720"};
    for (const char* text : texts) {
        for (int field = 0; field < 4; ++field) {
            auto in = Paris();
            std::string* target[] = {&in.latitude, &in.longitude, &in.elevation, &in.day};
            *target[field] = text;
            SunPathTable table{};
            try {
                ComputeSunPath(ReadSunRequest(in, in.decimalSeparator), table);
                for (double a : table)
                    EXPECT_TRUE(a == BelowHorizon || (std::isfinite(a) && std::abs(a) <= 180.0))
                        << text << " in field " << field << ": " << a;
            } catch (const HoroluxError& e) {
                SUCCEED() << e.what(); // refused, or an arithmetic failure
            }
        }
    }
}

// A day count so far from 1976 that the sun's longitude would leave the range
// of the angle's 32-bit turn count in the middle of the day can no longer be
// asked for: the day is refused as a day.
TEST(ReadSunRequest, ADayFarOutsideTheMonthIsRefusedAsTheDay) {
    auto in = Paris();
    in.day = "2178752123.75";
    try {
        ReadSunRequest(in, in.decimalSeparator);
        ADD_FAILURE() << "read";
    } catch (const InputError& e) {
        EXPECT_EQ(e.field(), SunPathField::Day);
    }
}

InputTexts OddTexts() {
    return {"abc", "Nord", "-12,5", "Ost", "35", "21", "Jun", "2026", "UTC", "maybe"};
}

// The date inputs when they make a day, read as the computation reads them,
// else today.
// Every front end reads a month alike: the list's entry, the whole name or
// the number, in any letter case, spaces around ignored; nothing else.
TEST(MonthOfText, TheEntryTheNameOrTheNumber) {
    const struct {
        const char* text;
        std::optional<int> month;
    } cases[] = {
        {"Dec", 12},      {"dec", 12},   {"DECEMBER", 12}, {"December", 12}, {"12", 12},
        {" 12 ", 12},     {"3", 3},      {"03", 3},        {"Jan", 1},       {"january", 1},
        {"September", 9}, {"sep", 9},    {"May", 5},       {"", {}},         {"  ", {}},
        {"0", {}},        {"13", {}},    {"012", {}},      {"1.0", {}},      {"-1", {}},
        {"Juni", {}},     {"Decem", {}}, {"Sept", {}},     {"D", {}},        {"12x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthOfText(c.text), c.month) << '"' << c.text << '"';
    // Each month by its entry, its name and its number.
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthOfText(MonthEntryText(month)), month);
        EXPECT_EQ(MonthOfText(std::to_string(month)), month);
    }
    // ReadSunRequest reads the month by the same rule.
    Typed in = Paris();
    in.month = "12";
    EXPECT_EQ(ReadSunRequest(in, '.').date.month, 12);
    in.month = "december";
    EXPECT_EQ(ReadSunRequest(in, '.').date.month, 12);
}

TEST(DialDay, TheDateInputsOrToday) {
    constexpr CivilDate Today{2026, 12, 17};
    const struct {
        const char *day, *month, *year;
        char separator;
        CivilDate expected;
    } cases[] = {
        {"17", "Jun", "2026", '.', {2026, 6, 17}},
        {"1", "Jan", "2000", '.', {2000, 1, 1}},
        {"21", "Dec", "2026", '.', {2026, 12, 21}},
        {"31", "Dec", "2030", '.', {2030, 12, 31}},  // a year the list lacks, typed
        {"29", "Feb", "2024", '.', {2024, 2, 29}},   // leap year
        {"29", "Feb", "2000", '.', {2000, 2, 29}},   // divisible by 400
        {" 7 ", "Jul", " 2026 ", '.', {2026, 7, 7}}, // blanks around, as the computation reads them
        {"1e1",
         "Mar",
         "2026",
         '.',
         {2026, 3, 10}}, // an exponent is a number to the computation too
        {"15,0", "Apr", "2026", ',', {2026, 4, 15}}, // the user's separator
        {"9999", "Jan", "1", '.', Today},            // day beyond the month
        {"31", "Apr", "2026", '.', Today},           // 31 April
        {"31", "Feb", "2026", '.', Today},
        {"29", "Feb", "2023", '.', Today}, // not a leap year
        {"29", "Feb", "1900", '.', Today}, // divisible by 100, not by 400
        {"0", "Jan", "2026", '.', Today},
        {"-1", "Jan", "2026", '.', Today},
        {"15.5", "Jan", "2026", '.', Today},
        {"", "Jan", "2026", '.', Today},
        {"x", "Jan", "2026", '.', Today},
        {"15", "", "2026", '.', Today},            // no month selected
        {"21", "jun", "2026", '.', {2026, 6, 21}}, // a month in any letter case
        {"21", "Juni", "2026", '.', Today},        // no month's word
        {"15", "13", "2026", '.', Today},
        {"15", "Jan", "", '.', Today}, // the year box empty, as when today's year is unlisted
        {"15", "Jan", "0", '.', Today},
        {"15", "Jan", "10000", '.', Today},
        {"15", "Jan", "1e400", '.', Today}, // overflows the conversion
        {"15", "Jan", "nan", '.', Today},
        {"15,0", "Jan", "2026", '.', Today}, // a comma where the separator is "."
    };
    for (const auto& c : cases) {
        InputTexts texts = OddTexts();
        texts.day = c.day;
        texts.month = c.month;
        texts.year = c.year;
        const CivilDate day = DialDay(texts, Today, c.separator);
        EXPECT_EQ(day, c.expected)
            << "day '" << c.day << "' month '" << c.month << "' year '" << c.year << "' gave "
            << day.year << "-" << day.month << "-" << day.day;
    }
}

} // namespace
} // namespace horolux
