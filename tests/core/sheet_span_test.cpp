// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a sheet stays right: the reading rule on days made by hand, and the
// span of real sheets around the year.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angle.h"
#include "core/calendar.h"
#include "core/sheet_span.h"
#include "tests/support/paris_day.h"

namespace horolux {
namespace {

// The sun up from 6:00 to 18:00, its azimuth turning a quarter degree a minute
// (1.25 degrees an entry) through south at noon, 30 degrees up.
SunDay SteadyDay(double shift = 0.0) {
    SunDay day;
    day.azimuths.fill(BelowHorizon);
    day.altitudeSines.fill(-1.0);
    for (std::size_t i = 72; i <= 216; ++i) {
        day.azimuths[i] = 1.25 * (144.0 - static_cast<double>(i)) + shift;
        day.altitudeSines[i] = std::sin(30.0 * DegreeFactor);
    }
    return day;
}

TEST(SheetReadsRightOn, UpToHalfTheLineSpacing) {
    const SunDay sheet = SteadyDay();
    // 2.5 minutes of a quarter degree a minute: 0.625 degrees either way.
    for (const auto& [shift, right] :
         {std::pair{0.0, true}, std::pair{0.62, true}, std::pair{-0.62, true},
          std::pair{0.63, false}, std::pair{-0.63, false}}) {
        EXPECT_EQ(SheetReadsRightOn(sheet, SteadyDay(shift)), right) << shift;
    }
}

TEST(SheetReadsRightOn, OnlyMomentsWithTheSunWellUpOnBothDaysCount) {
    const SunDay sheet = [] {
        SunDay day = SteadyDay();
        day.altitudeSines[100] = std::sin(4.9 * DegreeFactor); // too low to read
        return day;
    }();
    SunDay other = SteadyDay();
    other.azimuths[100] += 30.0;
    EXPECT_TRUE(SheetReadsRightOn(sheet, other));
    other.azimuths[101] += 30.0;
    EXPECT_FALSE(SheetReadsRightOn(sheet, other));

    // Where the other day has no sun, nothing is read there...
    SunDay shorter = SteadyDay();
    for (std::size_t i = 72; i < 120; ++i)
        shorter.azimuths[i] = BelowHorizon;
    EXPECT_TRUE(SheetReadsRightOn(sheet, shorter));
    // ...and a day with no moment in common is not right.
    SunDay night;
    night.azimuths.fill(BelowHorizon);
    night.altitudeSines.fill(-1.0);
    EXPECT_FALSE(SheetReadsRightOn(sheet, night));
}

TEST(SheetReadsRightOn, AzimuthsAcrossNorthAndAStandingShadow) {
    // A midnight sun crossing north (from 179.5 to -179.5 degrees): the
    // differences and the rate are taken the short way round.
    SunDay sheet;
    sheet.azimuths.fill(BelowHorizon);
    sheet.altitudeSines.fill(std::sin(10.0 * DegreeFactor));
    for (std::size_t i = 0; i < 289; ++i)
        sheet.azimuths[i] = std::remainder(179.5 - 1.25 * static_cast<double>(i), 360.0);
    SunDay other = sheet;
    for (double& a : other.azimuths)
        a = std::remainder(a + 0.6, 360.0);
    EXPECT_TRUE(SheetReadsRightOn(sheet, other));
    for (double& a : other.azimuths)
        a = std::remainder(a + 0.1, 360.0);
    EXPECT_FALSE(SheetReadsRightOn(sheet, other));

    // Where the azimuth stands still the smallest difference is too much.
    SunDay standing = SteadyDay();
    standing.azimuths[99] = standing.azimuths[101] = standing.azimuths[100];
    SunDay moved = standing;
    moved.azimuths[100] += 1e-9;
    EXPECT_TRUE(SheetReadsRightOn(standing, standing));
    EXPECT_FALSE(SheetReadsRightOn(standing, moved));
}

TEST(CivilDate, AddDaysAcrossMonthsYearsAndLeapDays) {
    const struct {
        CivilDate from;
        int days;
        CivilDate to;
    } cases[] = {
        {{2006, 6, 21}, 7, {2006, 6, 28}},   {{2006, 6, 21}, 10, {2006, 7, 1}},
        {{2006, 12, 30}, 3, {2007, 1, 2}},   {{2007, 1, 2}, -3, {2006, 12, 30}},
        {{2004, 2, 28}, 1, {2004, 2, 29}},   {{2005, 2, 28}, 1, {2005, 3, 1}},
        {{2000, 3, 1}, -1, {2000, 2, 29}},   {{1900, 3, 1}, -1, {1900, 2, 28}},
        {{2006, 6, 21}, -60, {2006, 4, 22}}, {{2006, 6, 21}, 0, {2006, 6, 21}},
        {{1, 1, 1}, -1, {0, 12, 31}},        {{9999, 12, 31}, 1, {10000, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddDays(c.from, c.days), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days;
}

SunRequest ParisOn(int day, int month, int year = 2006) {
    SunRequest in = testing::ParisRequest();
    in.date = {year, month, day};
    return in;
}

// The span holds the sheet's day, each day in it reads right, and the days
// just outside it (within the 60-day reach) do not.
void ExpectSpanIsTheRunOfRightDays(const SunRequest& in, const SheetSpan& span) {
    const SunDay sheet = ComputeSunDay(in);
    const CivilDate date = in.date;
    const auto dayOn = [&](const CivilDate& d) {
        SunRequest other = in;
        other.date = d;
        return ComputeSunDay(other);
    };
    int before = 0;
    while (AddDays(date, -before) != span.first) {
        ASSERT_LT(before, SpanMostDaysEachWay);
        ++before;
        EXPECT_TRUE(SheetReadsRightOn(sheet, dayOn(AddDays(date, -before))));
    }
    int after = 0;
    while (AddDays(date, after) != span.last) {
        ASSERT_LT(after, SpanMostDaysEachWay);
        ++after;
        EXPECT_TRUE(SheetReadsRightOn(sheet, dayOn(AddDays(date, after))));
    }
    if (before < SpanMostDaysEachWay) {
        EXPECT_FALSE(SheetReadsRightOn(sheet, dayOn(AddDays(date, -before - 1))));
    }
    if (after < SpanMostDaysEachWay) {
        EXPECT_FALSE(SheetReadsRightOn(sheet, dayOn(AddDays(date, after + 1))));
    }
}

TEST(SpanOfSheet, LongAtTheSolsticesShortAtTheEquinoxes) {
    const struct {
        const char* name;
        SunRequest in;
        int shortest, longest; // the span's length in days
    } cases[] = {
        {"Paris, 21 Jun", ParisOn(21, 6), 10, 20},
        {"Paris, 21 Dec", ParisOn(21, 12), 6, 12},
        {"Paris, 20 Mar", ParisOn(20, 3), 1, 4},
        {"Paris, 23 Sep", ParisOn(23, 9), 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetSpan span = SpanOfSheet(c.in);
        ExpectSpanIsTheRunOfRightDays(c.in, span);
        int length = 1;
        while (AddDays(span.first, length - 1) != span.last)
            ++length;
        EXPECT_GE(length, c.shortest);
        EXPECT_LE(length, c.longest);
    }
}

TEST(SpanOfSheet, RunsAcrossTheNewYear) {
    const SunRequest in = ParisOn(30, 12);
    const SheetSpan span = SpanOfSheet(in);
    EXPECT_EQ(span.first.year, 2006);
    EXPECT_EQ(span.last.year, 2007);
    EXPECT_EQ(span.last.month, 1);
    ExpectSpanIsTheRunOfRightDays(in, span);
}

// The neighbouring days are the request with its date stepped; a step past
// the first or the last year the computation takes ends the span there, on
// the side it leaves, and the other side runs on as anywhere else.
TEST(SpanOfSheet, EndsAtTheFirstAndTheLastDayOfTheYearsComputed) {
    const SheetSpan last = SpanOfSheet(ParisOn(31, 12, LastYear));
    EXPECT_EQ(last.last, (CivilDate{LastYear, 12, 31}));
    EXPECT_EQ(last.first.year, LastYear);
    EXPECT_LT(last.first.month * 100 + last.first.day, 1231); // runs back into December
    const SheetSpan first = SpanOfSheet(ParisOn(1, 1, FirstYear));
    EXPECT_EQ(first.first, (CivilDate{FirstYear, 1, 1}));
    EXPECT_GT(first.last.day, 1); // runs on into January
    EXPECT_EQ(first.last.month, 1);
}

TEST(SpanOfSheet, TheDayAloneWhereTheShadowStandsStill) {
    // 10 degrees north in June: the sun passes north of the zenith, and in
    // the morning and afternoon its azimuth turns back, standing still for a
    // moment well above the horizon. There no other day reads right.
    SunRequest in = ParisOn(21, 6);
    in.latitude = 10;
    in.longitude = 0;
    in.zoneOffset = 0;
    const SheetSpan span = SpanOfSheet(in);
    EXPECT_EQ(span.first, (CivilDate{2006, 6, 21}));
    EXPECT_EQ(span.last, (CivilDate{2006, 6, 21}));
}

TEST(SpanOfSheet, KeepsTheDaylightSavingChoiceAndStopsAtPolarNight) {
    // Daylight saving moves every day's clock alike: the same span.
    SunRequest summer = ParisOn(21, 6);
    const SheetSpan standard = SpanOfSheet(summer);
    summer.daylightSaving = true;
    const SheetSpan saving = SpanOfSheet(summer);
    EXPECT_EQ(saving.first, standard.first);
    EXPECT_EQ(saving.last, standard.last);

    // Tromso's last days of sun before the polar night: the span never
    // reaches a day without sun.
    SunRequest tromso = ParisOn(24, 11);
    tromso.latitude = 69.65;
    tromso.longitude = 18.96;
    const SheetSpan span = SpanOfSheet(tromso);
    for (CivilDate d = span.first;; d = AddDays(d, 1)) {
        SunRequest other = tromso;
        other.date = d;
        EXPECT_NO_THROW(ComputeSunDay(other));
        if (d == span.last)
            break;
    }
}

TEST(ComputeSunDay, AltitudesOfTheMomentsWithSun) {
    const SunDay day = ComputeSunDay(testing::ParisRequest());
    EXPECT_EQ(day.azimuths, testing::ParisSunPath());
    double highest = -1.0;
    for (std::size_t i = 0; i < 289; ++i) {
        if (day.azimuths[i] == BelowHorizon) {
            EXPECT_EQ(day.altitudeSines[i], -1.0);
            continue;
        }
        EXPECT_GT(day.altitudeSines[i], std::sin(-1.0 * DegreeFactor));
        highest = std::max(highest, day.altitudeSines[i]);
    }
    // Paris at the June solstice: the noon sun 90 - 48.867 + 23.44 degrees up.
    EXPECT_NEAR(std::asin(highest) / DegreeFactor, 64.57, 0.1);
}

} // namespace
} // namespace horolux
