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

std::string WholeNumberText(double wholeNumber) {
    // The largest double has 309 digits; the shortest form that reads back
    // exactly, in fixed notation, never needs more.
    char buffer[330];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, wholeNumber + 0.0, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

} // namespace horolux
