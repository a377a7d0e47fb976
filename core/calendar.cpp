// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar.h"

#include <cstddef>

namespace horolux {

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return days[month - 1];
}

bool IsCalendarDay(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::string_view MonthEntryText(int month) {
    return MonthEntryTexts[static_cast<std::size_t>(month - 1)];
}

CivilDate AddDays(CivilDate date, int days) {
    for (; days > 0; --days) {
        if (++date.day <= DaysInMonth(date.year, date.month))
            continue;
        date.day = 1;
        if (++date.month == 13) {
            date.month = 1;
            ++date.year;
        }
    }
    for (; days < 0; ++days) {
        if (--date.day >= 1)
            continue;
        if (--date.month < 1) {
            date.month = 12;
            --date.year;
        }
        date.day = DaysInMonth(date.year, date.month);
    }
    return date;
}

} // namespace horolux
