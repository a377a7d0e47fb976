// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet: a sheet that reads the clock on every day of one year.
//
// The day sheet is right for a few days at most, because the sun's path
// drifts with the seasons. The tip of a stick's shadow tells what the drift
// hides: at one clock time it moves over the year along a figure-eight (the
// hour's curve), and on one day it moves along a curve through the hours
// (the day's date line). A sheet with both families reads the clock on any
// day: find the two date lines the day lies between, and read the time along
// the hour curves where the tip stands between them.
//
// Everything here is in millimetres on the printed page, from the stick's
// foot (x east, y south, as the sheet's pixels run); the drawing scales it
// (dial/year_sheet_drawing.h). The computation is the day sheet's own sun
// (core/sun_path.h), on the zone's standard clock: summer time is a note on
// the sheet, not other curves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/calendar.h"
#include "core/sun_path.h"
#include "core/sun_request.h"
#include "dial/shadow_tips.h"

namespace horolux {

// How far, in minutes of clock time, the sheet may read wrong in another
// year before it no longer holds there.
inline constexpr double YearDriftMinutes = 2.0;
// How far each way the years the sheet holds are looked for.
inline constexpr int YearSpanMostEachWay = 100;
// Every this many days of a year is held against the sheet's year.
inline constexpr int YearSpanDayStep = 21;

// The sun on every day of one year, on the zone's standard clock.
struct YearSun {
    SunRequest request; // the place and zone; daylightSaving is false
    int year = 0;
    std::vector<CivilDate> dates; // 1 Jan to 31 Dec
    std::vector<SunDay> days;     // a polar night's day has every moment below
};

// The year of the request's date, with the request's place and zone.
// Throws RequestOutOfRange as ComputeSunPath does.
YearSun ComputeYearSun(const SunRequest& request);

// The tip of a stick's shadow at an entry (every five minutes) of a day, or
// nothing where the sun is not up.
std::optional<TipOffset> TipAt(const SunDay& day, std::size_t entry, double stickMm);

// A polyline in millimetres from the foot.
using TipRun = std::vector<TipOffset>;

// An hour's (or half hour's) figure-eight: the tips at that clock time on the
// days the sun is up and the tip is inside the base ellipse, in runs. The
// solid half runs from the December solstice (21 Dec) to the June one
// (21 Jun), the dashed half from June to December.
struct HourCurve {
    std::size_t entry = 0; // of the day's table: 12 per hour
    bool fullHour = false;
    std::vector<TipRun> solid, dashed;
    bool Empty() const { return solid.empty() && dashed.empty(); }
};

// The tip's path through the 21st of a month (two months that share it, as
// 21 Jan and 21 Nov do), in runs inside the base ellipse.
struct DateLine {
    std::vector<int> months; // 1 to 12; the path is that of the first
    std::vector<TipRun> runs;
};

// A day the sun stands in the zenith at noon, and when by the standard clock.
struct OverheadDay {
    CivilDate date;
    double clockMinutes = 0.0;
};

// The days whose noon sun stays under LowestSunForTips, first to last (the
// run may go over the new year); wholeYear when there is no other.
struct LowSunDays {
    CivilDate first, last;
    bool wholeYear = false;
};

// The years in which the sheet reads within YearDriftMinutes of the clock.
struct YearSpan {
    int first = 0, last = 0;
};

struct YearSheet {
    int year = 0;
    std::int32_t stickMm = 0;
    EllipseMm ellipse;           // the page's base ellipse
    bool daylightSaving = false; // the clock runs an hour ahead in summer
    std::vector<HourCurve> hours;
    std::vector<DateLine> dateLines;
    std::vector<OverheadDay> overhead;
    std::optional<LowSunDays> lowSun;
    YearSpan span;
};

// The stick's height by the year's rule: the tallest whole millimetre up to
// TallestChosenStick for which the tip at every full hour with the sun at
// least LowestSunForTips up, on every day of the year, lies inside the base
// ellipse with TipSpareMm to spare; never under ShortestStick.
std::int32_t YearStickHeightFor(const YearSun& sun, EllipseMm ellipse);

// The days between the tropics on which the noon sun passes through the
// zenith (none elsewhere), with the clock time it does.
std::vector<OverheadDay> OverheadDays(const YearSun& sun);

// The same for one day: whether its noon sun passes the zenith between it
// and the next day, and when. (The day sheet names it too.)
std::optional<OverheadDay> OverheadOn(const SunRequest& request);

// How far off (minutes of clock time, along the day's path) the sheet of one
// year reads on the same dates of another, at every full hour with the sun
// at least LowestSunForTips up and the tip on the sheet, every
// YearSpanDayStep days.
double DriftMinutes(const YearSun& sheet, int otherYear, EllipseMm ellipse, std::int32_t stickMm);

// The years around the sheet's, at most YearSpanMostEachWay each way and
// within FirstYear to LastYear, in which the drift stays within
// YearDriftMinutes.
YearSpan MeasureYearSpan(const YearSun& sun, EllipseMm ellipse, std::int32_t stickMm);

// The whole sheet for the year of the request's date on a page whose base
// ellipse is given, with the user's stick or the year's rule.
YearSheet ComputeYearSheet(const SunRequest& request, EllipseMm ellipse,
                           std::optional<std::int32_t> stickMm);
YearSheet ComputeYearSheet(const YearSun& sun, EllipseMm ellipse,
                           std::optional<std::int32_t> stickMm, bool daylightSaving);

} // namespace horolux
