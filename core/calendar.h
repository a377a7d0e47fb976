// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The civil calendar as the main window's date inputs need it: the month
// list's entries and the length of each month.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace horolux {

// The month list's entries, in order: English abbreviations whatever the
// user's language, as the dial prints them.
inline constexpr std::array<std::string_view, 12> MonthEntryTexts = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Gregorian leap years for every whole year, before the calendar's
// introduction and before year 1 too (year 0 is a leap year, as 400 is).
bool IsLeapYear(double wholeYear);

// Days in the month of index 0 (January) to 11 (December) of a whole year.
int DaysInMonth(int monthIndex, double wholeYear);

// A day of the civil calendar: a whole year, the month list's index (0 for
// January) and the day of the month from 1.
struct CalendarDay {
    double year = 0.0;
    int monthIndex = 0;
    int day = 1;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// The date a number of days later (earlier for a negative count), across
// month and year ends.
CalendarDay AddDays(CalendarDay date, int days);

// A whole number of any size as digits, without exponent or decimals ("2005",
// "-44"); negative zero is "0".
std::string WholeNumberText(double wholeNumber);

} // namespace horolux
