// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "program/find/place_choice.h"

namespace horolux {
namespace {

InputTexts Typed() {
    return {"abc", "Nord", "-12,5", "Ost", "35", "21", "Jun", "2026", "UTC", "maybe"};
}

// The date inputs when they make a day, read as the computation reads them,
// else today.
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
        {"15", "", "2026", '.', Today},    // no month selected
        {"21", "jun", "2026", '.', Today}, // no entry
        {"15", "13", "2026", '.', Today},
        {"15", "Jan", "", '.', Today}, // the year box empty, as when today's year is unlisted
        {"15", "Jan", "0", '.', Today},
        {"15", "Jan", "10000", '.', Today},
        {"15", "Jan", "1e400", '.', Today}, // overflows the conversion
        {"15", "Jan", "nan", '.', Today},
        {"15,0", "Jan", "2026", '.', Today}, // a comma where the separator is "."
    };
    for (const auto& c : cases) {
        InputTexts texts = Typed();
        texts.day = c.day;
        texts.month = c.month;
        texts.year = c.year;
        const CivilDate day = DialDay(texts, Today, c.separator);
        EXPECT_EQ(day, c.expected)
            << "day '" << c.day << "' month '" << c.month << "' year '" << c.year << "' gave "
            << day.year << "-" << day.month << "-" << day.day;
    }
}

TEST(WithPlace, WritesThePlaceAndLeavesElevationAndDate) {
    places::PlaceFill paris;
    paris.latitude = "48.8534";
    paris.latitudeHemisphere = "North";
    paris.longitude = "2.3488";
    paris.longitudeHemisphere = "East";
    paris.zoneIndex = 1;
    paris.daylight = "Yes";
    EXPECT_EQ(WithPlace(Typed(), paris), (InputTexts{"48.8534", "North", "2.3488", "East", "35",
                                                     "21", "Jun", "2026", "GMT+1", "Yes"}));

    places::PlaceFill kathmandu = paris;
    kathmandu.zoneIndex = 9;
    kathmandu.daylight = "No";
    EXPECT_EQ(WithPlace(Typed(), kathmandu).zone, "GMT+5.75");

    // The list lacks the offset: zone and daylight saving keep what was typed.
    places::PlaceFill caracas = paris;
    caracas.zoneIndex.reset();
    caracas.daylight.clear();
    caracas.zoneNote = "The time-zone list has no GMT-4.5";
    const InputTexts filled = WithPlace(Typed(), caracas);
    EXPECT_EQ(filled.zone, "UTC");
    EXPECT_EQ(filled.daylightSaving, "maybe");
    EXPECT_EQ(filled.latitude, "48.8534");
}

} // namespace
} // namespace horolux
