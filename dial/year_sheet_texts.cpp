// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/year_sheet_texts.h"

#include <cmath>

namespace horolux {
namespace {

// "21 Jan": the day without a leading zero and the month as the list has it.
std::string DayAndMonth(const CivilDate& date) {
    return std::to_string(date.day) + " " + std::string(MonthEntryText(date.month));
}

// Expects zero or more; the caller passes the minutes of an hour, 0 to 59.
std::string TwoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string DateLineText(const DateLine& line) {
    std::string text;
    // The separator goes before every month but the first, and a line without months gives an
    // empty text.
    for (const int month : line.months) {
        if (!text.empty())
            text += " \u00b7 ";
        text += "21 " + std::string(MonthEntryText(month));
    }
    return text;
}

// The table has twelve entries an hour, so 144 gives "12:00". Entry 150, half past twelve, would
// give the same, so this suits full hours only.
std::string HourCurveText(std::size_t entry) {
    return std::to_string(entry / 12) + ":00";
}

std::string WholeYearText(int year) {
    return "for the whole year " + std::to_string(year);
}

std::string ClockTimeText(double minutes) {
    const long whole = std::lround(minutes);
    // Rounding comes before wrapping, so 1439.6 becomes 1440 and reads "0:00", not "24:00". The
    // second remainder brings negative minutes into the day: -5 becomes 1435, which reads "23:55".
    const long wrapped = ((whole % 1440) + 1440) % 1440;
    return std::to_string(wrapped / 60) + ":" + TwoDigits(wrapped % 60);
}

std::string OverheadSentence(const std::vector<OverheadDay>& days) {
    std::string sentence = "The sun is overhead";
    // The printed times are compared, not the minutes: 740.8 and 741.2 both read "12:21", and the
    // time is then named once for both days.
    const bool oneTime = days.size() == 2 &&
                         ClockTimeText(days[0].clockMinutes) == ClockTimeText(days[1].clockMinutes);
    for (std::size_t k = 0; k < days.size(); ++k) {
        if (k > 0)
            sentence += " and";
        if (!oneTime || k == 0)
            sentence += " at " + ClockTimeText(days[k].clockMinutes);
        sentence += " on " + DayAndMonth(days[k].date);
    }
    // The full stop is left to the caller.
    return sentence + ": no shadow";
}

// LayOutNotes stacks these in the order given, so the first ones take the tops of the columns.
std::vector<std::string> YearSheetNotes(const YearSheet& sheet) {
    std::vector<std::string> notes;
    notes.push_back("Stand a stick " + std::to_string(sheet.stickMm) +
                    " mm tall at the centre: its shadow's tip shows the time on the hour "
                    "curves, between the date lines of the day. Print at 100 %.");
    notes.emplace_back("Solid curves: 21 Dec to 21 Jun; dashed: 21 Jun to 21 Dec.");
    if (sheet.daylightSaving)
        notes.emplace_back("In summer time add an hour: the 12:00 curve reads 13:00.");
    if (!sheet.overhead.empty())
        notes.push_back(OverheadSentence(sheet.overhead) + ".");
    // When the low sun lasts all year, the first and last days are not read.
    if (sheet.lowSun)
        notes.push_back(sheet.lowSun->wholeYear
                            ? std::string("The sun stays too low for this sheet all year.")
                            : "From " + DayAndMonth(sheet.lowSun->first) + " to " +
                                  DayAndMonth(sheet.lowSun->last) +
                                  " the sun stays too low for this sheet.");
    return notes;
}

} // namespace horolux
