// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/model/span_line.h"

#include "core/calendar.h"
#include "core/time_zones.h"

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
