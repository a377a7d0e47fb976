// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet's computation: the stick's rule over the year, the two
// halves of each figure-eight, the date lines, the days the sun stands
// overhead or stays too low, and the years the sheet holds; and over the
// whole Earth, nothing but finite points inside the drawing area.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/angle.h"
#include "dial/paper.h"
#include "dial/year_sheet.h"

namespace horolux {
namespace {

SunRequest PlaceAt(double latitude, double longitude, double zone, int year = 2027) {
    SunRequest request;
    request.latitude = latitude;
    request.longitude = longitude;
    request.date = {year, 6, 15};
    request.zoneOffset = zone;
    return request;
}

const EllipseMm A4Ellipse = BaseEllipseOf(PaperKind::A4);

std::size_t IndexOf(const YearSun& sun, int month, int day) {
    for (std::size_t d = 0; d < sun.dates.size(); ++d)
        if (sun.dates[d] == CivilDate{sun.year, month, day})
            return d;
    return sun.dates.size();
}

bool Near(TipOffset a, TipOffset b) {
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// The stick is the tallest whole millimetre whose tips at every full hour
// with the sun 20 degrees up, all year, stay 3 mm inside the ellipse: a
// millimetre more puts one outside (unless the rule's cap stops it first).
TEST(YearSheet, TheStickIsTheTallestThatKeepsEveryReadableTipInside) {
    const double lowest = std::sin(LowestSunForTips * DegreeFactor);
    for (const double latitude : {-89.0, -50.0, -23.4, 0.0, 10.0, 35.0, 48.86, 64.0, 69.65}) {
        const YearSun sun = ComputeYearSun(PlaceAt(latitude, 10.0, 1.0));
        const std::int32_t stick = YearStickHeightFor(sun, A4Ellipse);
        ASSERT_GE(stick, ShortestStick);
        ASSERT_LE(stick, TallestChosenStick);
        bool tallerFails = false;
        for (const SunDay& day : sun.days)
            for (std::size_t i = 0; i < day.azimuths.size(); i += 12) {
                if (!(day.altitudeSines[i] >= lowest))
                    continue;
                const auto tip = TipAt(day, i, stick);
                ASSERT_TRUE(tip);
                EXPECT_TRUE(InsideEllipse(*tip, A4Ellipse, TipSpareMm)) << latitude;
                const auto taller = TipAt(day, i, stick + 1);
                tallerFails = tallerFails || !InsideEllipse(*taller, A4Ellipse, TipSpareMm);
            }
        EXPECT_TRUE(tallerFails || stick == TallestChosenStick) << latitude;
    }
}

// Each figure-eight's solid half runs from the tip of 21 December to that of
// 21 June, its dashed half back, and the date lines are the tips of the 21st
// (at Sydney, where the winter's noon tip is on the sheet).
TEST(YearSheet, HalvesRunBetweenTheSolsticesAndDateLinesFollowTheDay) {
    const YearSun sun = ComputeYearSun(PlaceAt(-33.87, 151.21, 10.0));
    const YearSheet sheet = ComputeYearSheet(sun, A4Ellipse, std::nullopt, false);
    const std::size_t june = IndexOf(sun, 6, 21), december = IndexOf(sun, 12, 21);
    const auto noon = std::find_if(sheet.hours.begin(), sheet.hours.end(),
                                   [](const HourCurve& c) { return c.entry == 132; });
    ASSERT_NE(noon, sheet.hours.end());
    ASSERT_EQ(noon->solid.size(), 1u);
    ASSERT_EQ(noon->dashed.size(), 1u);
    EXPECT_TRUE(Near(noon->solid.front().front(), *TipAt(sun.days[december], 132, sheet.stickMm)));
    EXPECT_TRUE(Near(noon->solid.front().back(), *TipAt(sun.days[june], 132, sheet.stickMm)));
    EXPECT_TRUE(Near(noon->dashed.front().front(), *TipAt(sun.days[june], 132, sheet.stickMm)));
    EXPECT_TRUE(Near(noon->dashed.front().back(), *TipAt(sun.days[december], 132, sheet.stickMm)));

    ASSERT_EQ(sheet.dateLines.size(), 7u);
    for (const DateLine& line : sheet.dateLines) {
        ASSERT_FALSE(line.runs.empty());
        const SunDay& day = sun.days[IndexOf(sun, line.months.front(), 21)];
        const TipOffset first = line.runs.front().front();
        bool onTheDay = false;
        for (std::size_t i = 0; i < day.azimuths.size(); ++i)
            if (const auto tip = TipAt(day, i, sheet.stickMm))
                onTheDay = onTheDay || Near(*tip, first);
        EXPECT_TRUE(onTheDay) << line.months.front();
    }
    // Half hours have their curves too, between the full hours'.
    EXPECT_GT(std::count_if(sheet.hours.begin(), sheet.hours.end(),
                            [](const HourCurve& c) { return !c.fullHour; }),
              8);
}

// Between the tropics the sun stands overhead on two days, at the clock time
// of that day's noon; outside them never.
TEST(YearSheet, OverheadDaysLieBetweenTheTropicsOnly) {
    struct Case {
        double latitude;
        std::size_t days;
        int firstMonth, lastMonth;
    };
    for (const Case c : {Case{0.0, 2, 3, 9}, Case{1.29, 2, 3, 9}, Case{-10.0, 2, 2, 10},
                         Case{19.08, 2, 5, 7}, Case{30.0, 0, 0, 0}, Case{-50.0, 0, 0, 0}}) {
        const YearSun sun = ComputeYearSun(PlaceAt(c.latitude, 0.0, 0.0));
        const std::vector<OverheadDay> days = OverheadDays(sun);
        ASSERT_EQ(days.size(), c.days) << c.latitude;
        if (days.empty())
            continue;
        EXPECT_EQ(days.front().date.month, c.firstMonth) << c.latitude;
        EXPECT_EQ(days.back().date.month, c.lastMonth) << c.latitude;
        for (const OverheadDay& day : days) {
            // Greenwich's noon, off by the equation of time: within 17 minutes.
            EXPECT_NEAR(day.clockMinutes, 720.0, 17.0) << c.latitude;
            // The day sheet of that day names it too, and the day before's not.
            SunRequest request = PlaceAt(c.latitude, 0.0, 0.0);
            request.date = day.date;
            EXPECT_TRUE(OverheadOn(request)) << c.latitude;
            request.date = AddDays(day.date, -3);
            EXPECT_FALSE(OverheadOn(request)) << c.latitude;
        }
    }
}

// The days whose noon sun stays under 20 degrees: around the winter solstice
// of each hemisphere, over the new year in the north; none in the tropics.
TEST(YearSheet, LowSunDaysSurroundTheWinterSolstice) {
    const auto low = [](double latitude) {
        return ComputeYearSheet(PlaceAt(latitude, 0.0, 0.0), A4Ellipse, std::nullopt).lowSun;
    };
    EXPECT_FALSE(low(0.0));
    EXPECT_FALSE(low(-35.0));
    const auto paris = low(48.86);
    ASSERT_TRUE(paris);
    EXPECT_FALSE(paris->wholeYear);
    EXPECT_EQ(paris->first.month, 11);
    EXPECT_EQ(paris->last.month, 1);
    const auto south = low(-60.0);
    ASSERT_TRUE(south);
    EXPECT_LE(south->first.month, 5);
    EXPECT_GE(south->last.month, 7);
}

// The sheet holds in the years around its own for at least a leap cycle, and
// reads further off the further away a year is.
TEST(YearSheet, TheYearsItHoldsSurroundItsOwn) {
    const YearSun sun = ComputeYearSun(PlaceAt(48.86, 2.35, 1.0));
    const std::int32_t stick = YearStickHeightFor(sun, A4Ellipse);
    const YearSpan span = MeasureYearSpan(sun, A4Ellipse, stick);
    EXPECT_LE(span.first, 2023);
    EXPECT_GE(span.last, 2031);
    EXPECT_GE(span.first, 2027 - YearSpanMostEachWay);
    EXPECT_LE(span.last, 2027 + YearSpanMostEachWay);
    EXPECT_EQ(DriftMinutes(sun, 2027, A4Ellipse, stick), 0.0);
    EXPECT_LE(DriftMinutes(sun, span.last, A4Ellipse, stick), YearDriftMinutes);
    if (span.last < 2027 + YearSpanMostEachWay) {
        EXPECT_GT(DriftMinutes(sun, span.last + 1, A4Ellipse, stick), YearDriftMinutes);
    }
    // At the calendar's ends the span stops there.
    const YearSun last = ComputeYearSun(PlaceAt(48.86, 2.35, 1.0, LastYear));
    EXPECT_EQ(MeasureYearSpan(last, A4Ellipse, stick).last, LastYear);
}

// Pole to pole, both sides of the date line, every kind of zone: every point
// drawn is finite and inside the drawing area.
TEST(YearSheet, EveryPlaceGivesFinitePointsInsideTheEllipse) {
    for (double latitude = -90.0; latitude <= 90.0; latitude += 45.0)
        for (const auto& [longitude, zone] :
             {std::pair{-157.0, 14.0}, std::pair{0.0, 0.0}, std::pair{179.9, -12.0}}) {
            const YearSheet sheet =
                ComputeYearSheet(PlaceAt(latitude, longitude, zone), A4Ellipse, std::nullopt);
            EXPECT_GE(sheet.stickMm, ShortestStick);
            std::size_t points = 0;
            const auto check = [&](const std::vector<TipRun>& runs) {
                for (const TipRun& run : runs)
                    for (const TipOffset p : run) {
                        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                        EXPECT_TRUE(InsideEllipse(p, A4Ellipse, 0.0));
                        ++points;
                    }
            };
            for (const HourCurve& curve : sheet.hours) {
                check(curve.solid);
                check(curve.dashed);
            }
            for (const DateLine& line : sheet.dateLines)
                check(line.runs);
            EXPECT_GT(points, 100u) << latitude << " " << longitude;
            EXPECT_LE(sheet.span.first, sheet.year);
            EXPECT_GE(sheet.span.last, sheet.year);
        }
}

} // namespace
} // namespace horolux
