// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's line that says how long it stays right.
#pragma once

#include <string>
#include <string_view>

#include "core/sheet_span.h"

namespace horolux {

// "Within 2.5 minutes of clock time from 14 Jun to 28 Jun 2006"; each date
// with its year where the span crosses a year end ("from 28 Dec 2006 to
// 3 Jan 2007"); "... on this day only" for a span of the sheet's day alone.
// The clock is named when a zone is given: "... of clock time (GMT+1, summer
// time) from ...", so a sheet pinned to a wall still says which clock it
// follows.
std::string SpanLineText(const SheetSpan& span, std::string_view zone = {});

// The year sheet's span line: "Within 2 minutes of clock time (GMT+1) from
// 1927 to 2071", the years in which it reads within YearDriftMinutes.
std::string YearSpanLineText(int firstYear, int lastYear, std::string_view zone = {});

// The clock a sheet follows: "GMT+1", "GMT+1, summer time".
std::string ClockWords(double zoneOffsetHours, bool daylightSaving);

} // namespace horolux
