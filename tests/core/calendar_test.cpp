// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/calendar.h"

namespace horolux {
namespace {

TEST(Calendar, GregorianLeapYearsForEveryYear) {
    const struct {
        double year;
        bool leap;
    } cases[] = {
        {2004, true}, {2005, false}, {2000, true},         {1900, false},       {2100, false},
        {1600, true}, {0, true},     {-0.0, true},         {-4, true},          {-100, false},
        {-400, true}, {1e20, true},  {1e20 + 16384, true}, {4e15 + 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(Calendar, MonthLengths) {
    const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(DaysInMonth(month, 2005), common[month]) << month;
        EXPECT_EQ(DaysInMonth(month, 2004), common[month] + (month == 1)) << month;
    }
}

TEST(Calendar, WholeNumbersAsDigits) {
    EXPECT_EQ(WholeNumberText(2005), "2005");
    EXPECT_EQ(WholeNumberText(-44), "-44");
    EXPECT_EQ(WholeNumberText(-0.0), "0");
    EXPECT_EQ(WholeNumberText(1e20), "100000000000000000000");
    EXPECT_EQ(WholeNumberText(1.7976931348623157e308).size(), 309u);
}

} // namespace
} // namespace horolux
