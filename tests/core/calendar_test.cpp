// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/calendar.h"

namespace horolux {
namespace {

TEST(Calendar, GregorianLeapYearsForEveryYear) {
    const struct {
        int year;
        bool leap;
    } cases[] = {
        {2004, true}, {2005, false}, {2000, true}, {1900, false}, {2100, false}, {1600, true},
        {0, true},    {-4, true},    {-1, false},  {-100, false}, {-400, true},  {9996, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(Calendar, MonthLengths) {
    const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(2005, month), common[month - 1]) << month;
        EXPECT_EQ(DaysInMonth(2004, month), common[month - 1] + (month == 2)) << month;
    }
}

TEST(Calendar, OnlyTheDaysOfTheMonthsAreCalendarDays) {
    const struct {
        CivilDate date;
        bool day;
    } cases[] = {
        {{2006, 6, 30}, true},  {{2006, 6, 31}, false}, {{2004, 2, 29}, true},
        {{2005, 2, 29}, false}, {{2006, 1, 0}, false},  {{2006, 0, 1}, false},
        {{2006, 13, 1}, false}, {{2006, 12, 31}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCalendarDay(c.date), c.day)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(MonthEntryText(1), "Jan");
    EXPECT_EQ(MonthEntryText(12), "Dec");
}

} // namespace
} // namespace horolux
