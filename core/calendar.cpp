// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar.h"

#include <charconv>
#include <cmath>

namespace horolux {

bool IsLeapYear(double wholeYear) {
    // fmod is exact, so this holds for years far beyond the 64-bit range.
    const auto divisibleBy = [wholeYear](double n) { return std::fmod(wholeYear, n) == 0.0; };
    return divisibleBy(4) && (!divisibleBy(100) || divisibleBy(400));
}

int DaysInMonth(int monthIndex, double wholeYear) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monthIndex == 1 && IsLeapYear(wholeYear))
        return 29;
    return days[monthIndex];
}

CalendarDay AddDays(CalendarDay date, int days) {
    for (; days > 0; --days) {
        if (++date.day <= DaysInMonth(date.monthIndex, date.year))
            continue;
        date.day = 1;
        if (++date.monthIndex == 12) {
            date.monthIndex = 0;
            date.year += 1.0;
        }
    }
    for (; days < 0; ++days) {
        if (--date.day >= 1)
            continue;
        if (--date.monthIndex < 0) {
            date.monthIndex = 11;
            date.year -= 1.0;
        }
        date.day = DaysInMonth(date.monthIndex, date.year);
    }
    return date;
}

std::string WholeNumberText(double wholeNumber) {
    // The largest double has 309 digits; the shortest form that reads back
    // exactly, in fixed notation, never needs more.
    char buffer[330];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, wholeNumber + 0.0, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

} // namespace horolux
