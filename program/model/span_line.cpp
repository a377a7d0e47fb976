// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/model/span_line.h"

#include "core/calendar.h"
#include "core/decimal_text.h"
#include "core/time_zones.h"
#include "dial/year_sheet.h"

namespace horolux {
namespace {

// "14 Jun": the day without a leading zero and the month as the list has it.
std::string DayAndMonth(const CivilDate& date) {
    return std::to_string(date.day) + " " + std::string(MonthEntryText(date.month));
}

} // namespace

std::string ClockWords(double zoneOffsetHours, bool daylightSaving) {
    return ZoneEntryText(zoneOffsetHours) + (daylightSaving ? ", summer time" : "");
}

std::string YearSpanLineText(int firstYear, int lastYear, std::string_view zone) {
    const std::string clock = zone.empty() ? "" : " (" + std::string(zone) + ")";
    return "Within " + FixedText(YearDriftMinutes, 0) + " minutes of clock time" + clock +
           " from " + std::to_string(firstYear) + " to " + std::to_string(lastYear);
}

std::string SpanLineText(const SheetSpan& span, std::string_view zone) {
    const std::string within = "Within 2.5 minutes of clock time " +
                               (zone.empty() ? std::string() : "(" + std::string(zone) + ") ");
    if (span.first == span.last)
        return within + "on this day only";
    const std::string lastYear = std::to_string(span.last.year);
    if (span.first.year == span.last.year)
        return within + "from " + DayAndMonth(span.first) + " to " + DayAndMonth(span.last) + " " +
               lastYear;
    return within + "from " + DayAndMonth(span.first) + " " + std::to_string(span.first.year) +
           " to " + DayAndMonth(span.last) + " " + lastYear;
}

} // namespace horolux
