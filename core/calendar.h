// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The civil calendar, the one the whole program counts days with: the day
// type, the leap-year rule, the length of each month, the month list's
// entries, and stepping from one day to the next.
#pragma once

#include <array>
#include <string_view>

namespace horolux {

// The month list's entries, in order: English abbreviations whatever the
// user's language, as the dial prints them.
inline constexpr std::array<std::string_view, 12> MonthEntryTexts = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A day of the proleptic Gregorian calendar: the year, the month from 1
// (January) to 12 and the day of the month from 1. Whether it exists is
// IsCalendarDay's to say.
struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Gregorian leap years for every year, before the calendar's introduction
// and before year 1 too (year 0 is a leap year, as 400 is).
bool IsLeapYear(int year);

// Days in a month (1 = January ... 12 = December) of a year.
int DaysInMonth(int year, int month);

// Whether the date names a day: a month from 1 to 12 and a day within it.
bool IsCalendarDay(const CivilDate& date);

// The month's entry in the month list ("Jun" for 6).
std::string_view MonthEntryText(int month);

// The date a number of days later (earlier for a negative count), across
// month and year ends.
CivilDate AddDays(CivilDate date, int days);

} // namespace horolux
