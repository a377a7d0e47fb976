// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a sheet stays right: the run of days around the sheet's own day on
// which its lines still tell the clock time to within half their spacing.
//
// A sheet is drawn for one day, but it is used on the days after. The sun's
// path drifts with its declination and the equation of time; near the
// solstices the declination hardly changes and a sheet holds for a week or
// two, at the equinoxes it changes fastest and a sheet holds for a day or two.
#pragma once

#include <optional>

#include "core/calendar.h"
#include "core/sun_path.h"

namespace horolux {

// Half the five-minute spacing of the lines, in minutes of clock time.
inline constexpr double SpanToleranceMinutes = 2.5;
// Moments with the sun lower than this on the sheet's day are not read: the
// shadow is long and faint there, and near the horizon the azimuth swings.
inline constexpr double SpanLowestAltitudeDegrees = 5.0;
// How far each way the span is looked for.
inline constexpr int SpanMostDaysEachWay = 60;

// Whether a sheet drawn for one day reads right on another: at every moment
// with the sun at least 5 degrees up on the sheet's day and up on the other,
// the azimuths of the two days differ by no more than the azimuth covers in
// 2.5 minutes on the sheet's day (its rate from the neighbouring moments,
// central where both are up). False when no moment qualifies.
bool SheetReadsRightOn(const SunDay& sheetDay, const SunDay& otherDay);

struct SheetSpan {
    CivilDate first, last; // both included; the sheet's day lies between
};

// The span of the sheet computed for this request: the days around its date
// on which SheetReadsRightOn, at most 60 each way, with the same place, zone
// and daylight-saving choice. The neighbouring days are the request with
// another date, stepped as dates; a day outside the years the computation
// takes, or one it refuses (a polar night), ends the span. Throws as
// ComputeSunPath for the sheet's own day.
SheetSpan SpanOfSheet(const SunRequest& request);

// The span with the sheet's own day, already computed, handed in.
SheetSpan SpanOfSheet(const SunRequest& request, const SunDay& sheetDay);

} // namespace horolux
