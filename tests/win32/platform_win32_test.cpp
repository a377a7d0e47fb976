// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 platform layer, run under Windows or Wine.
//
// Each test here means something only in a process started for it: Wine takes
// the time zone from TZ when a process starts, and the screen resolution from
// the prefix's registry. tests/win32/CMakeLists.txt starts every test in its
// own environment, and each test first checks that it got it.
#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/sun_path.h"
#include "core/time_zones.h"
#include "program/inputs/inputs.h"
#include "program/window/windows_system.h"
#include "win32/platform_win32.h"

namespace horolux {
namespace {

// --- Time zone --------------------------------------------------------------

void RequireZone(const char* zone) {
    const char* tz = std::getenv("TZ");
    ASSERT_NE(tz, nullptr) << "start this test with TZ=" << zone;
    ASSERT_STREQ(tz, zone) << "start this test with TZ=" << zone;
}

// The entry of the main window's time-zone list that the facts select.
std::string ListEntryFor(const std::optional<TimeZoneFacts>& facts) {
    const std::optional<int> bias = facts ? std::optional<int>(facts->bias) : std::nullopt;
    return ZoneEntryText(ZoneOffsets[ZoneIndexForBias(bias)]);
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian), for comparing
// the clock with a zone's changes of time.
std::int64_t DaysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Minutes since 1970-01-01 0:00 universal time, and the current year.
std::int64_t NowInUtcMinutes(int& year) {
    SYSTEMTIME now;
    GetSystemTime(&now);
    year = now.wYear;
    return DaysFromCivil(now.wYear, now.wMonth, now.wDay) * 1440 + std::int64_t{now.wHour} * 60 +
           now.wMinute;
}

// A yearly change of clock: the nth Sunday of a month, at a time given in
// minutes of universal time from the start (0:00 UTC) of that Sunday.
struct ClockChange {
    int month;
    int nthSunday;
    int utcMinutes;

    std::int64_t In(int year) const {
        const std::int64_t first = DaysFromCivil(year, month, 1);
        const std::int64_t weekday = (first + 4) % 7; // 1970-01-01 was a Thursday; 0 = Sunday
        const std::int64_t firstSunday = first + (7 - weekday) % 7;
        return (firstSunday + 7 * std::int64_t{nthSunday - 1}) * 1440 + utcMinutes;
    }
};

enum class Daylight { InEffect, NotInEffect, TooCloseToACheck };

// Whether daylight time is in effect now in a zone with these yearly rules;
// within an hour of a change the test cannot tell which side Wine's clock
// reading was on.
Daylight DaylightNow(ClockChange starts, ClockChange ends) {
    int year = 0;
    const std::int64_t now = NowInUtcMinutes(year);
    const std::int64_t start = starts.In(year), end = ends.In(year);
    if (std::llabs(now - start) < 60 || std::llabs(now - end) < 60)
        return Daylight::TooCloseToACheck;
    const bool inEffect = start < end ? (now >= start && now < end)  // northern summer
                                      : (now >= start || now < end); // southern summer
    return inEffect ? Daylight::InEffect : Daylight::NotInEffect;
}

TEST(SystemTimeZone, IndiaIsGmtPlus5Point5WithoutDaylightTime) {
    RequireZone("Asia/Kolkata");
    const auto facts = windows::QueryTimeZone();
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->bias, -330);
    EXPECT_EQ(ListEntryFor(facts), "GMT+5.5");
    EXPECT_FALSE(facts->daylightInEffect);
}

TEST(SystemTimeZone, NewfoundlandIsGmtMinus3Point5) {
    RequireZone("America/St_Johns");
    // Daylight time from the second Sunday of March, 2:00 local standard time
    // (5:30 UTC), to the first Sunday of November, 2:00 local daylight time
    // (4:30 UTC).
    const Daylight expected = DaylightNow({3, 2, 5 * 60 + 30}, {11, 1, 4 * 60 + 30});
    const auto facts = windows::QueryTimeZone();
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->bias, 210) << "Bias never includes the daylight shift";
    EXPECT_EQ(ListEntryFor(facts), "GMT-3.5");
    if (expected == Daylight::TooCloseToACheck)
        GTEST_SKIP() << "within an hour of a change of clock";
    EXPECT_EQ(facts->daylightInEffect, expected == Daylight::InEffect);
}

TEST(SystemTimeZone, UniversalTimeIsGmt) {
    RequireZone("UTC");
    const auto facts = windows::QueryTimeZone();
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->bias, 0);
    EXPECT_EQ(ListEntryFor(facts), "GMT");
    EXPECT_FALSE(facts->daylightInEffect);
}

TEST(SystemTimeZone, SydneyIsGmtPlus10WithDaylightTimeInTheSouthernSummer) {
    RequireZone("Australia/Sydney");
    // Daylight time from the first Sunday of October, 2:00 local standard
    // time, to the first Sunday of April, 3:00 local daylight time: both are
    // 16:00 UTC on the Saturday before.
    const Daylight expected = DaylightNow({10, 1, -8 * 60}, {4, 1, -8 * 60});
    const auto facts = windows::QueryTimeZone();
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->bias, -600) << "Bias never includes the daylight shift";
    EXPECT_EQ(ListEntryFor(facts), "GMT+10");
    if (expected == Daylight::TooCloseToACheck)
        GTEST_SKIP() << "within an hour of a change of clock";
    EXPECT_EQ(facts->daylightInEffect, expected == Daylight::InEffect);
}

TEST(SystemTimeZone, NepalSelectsGmtPlus5Point75) {
    RequireZone("Asia/Kathmandu");
    const auto facts = windows::QueryTimeZone();
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->bias, -345);
    EXPECT_EQ(ListEntryFor(facts), "GMT+5.75");
}

// --- Screen resolution -------------------------------------------------------

// The LogPixels value of the current user's desktop settings, which Wine reads
// (before the machine-wide one) when a process starts.
std::optional<DWORD> DesktopLogPixels() {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD,
                     nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

TEST(ScreenResolution, Is96WithWinesDefaultSettings) {
    ASSERT_FALSE(DesktopLogPixels().has_value())
        << "the prefix sets LogPixels; delete it to test Wine's default";
    EXPECT_EQ(windows::ScreenHorizontalResolution(), 96);
}

TEST(ScreenResolution, FollowsLogPixelsOf144) {
    ASSERT_EQ(DesktopLogPixels(), std::optional<DWORD>(144)) << "set LogPixels to 144 first";
    EXPECT_EQ(windows::ScreenHorizontalResolution(), 144);
}

// --- The user's decimal separator ---------------------------------------------

// The separator the user chose in the regional settings (the registry's
// sDecimal, which the tests' CMake fixture sets to a comma and back).
TEST(DecimalSeparator, FollowsACommaChosenInTheRegionalSettings) {
    EXPECT_EQ(win32::LocaleDecimalPoint(), ",");
    EXPECT_EQ(DecimalSeparatorFromLocale(win32::LocaleDecimalPoint()), ',');
}

TEST(DecimalSeparator, IsAPointInEnglishSettings) {
    EXPECT_EQ(win32::LocaleDecimalPoint(), ".");
    EXPECT_EQ(DecimalSeparatorFromLocale(win32::LocaleDecimalPoint()), '.');
}

// --- Today ------------------------------------------------------------------------

// Today is the local date of the zone in TZ: in Tokyo (UTC+9, no daylight
// time) the date is universal time's nine hours on.
TEST(Today, IsTheLocalDateOfTheSystemZone) {
    RequireZone("Asia/Tokyo");
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    const std::int64_t minutes = DaysFromCivil(utc.wYear, utc.wMonth, utc.wDay) * 1440 +
                                 std::int64_t{utc.wHour} * 60 + utc.wMinute;
    const CivilDate today = win32::Today();
    const std::int64_t localDay = DaysFromCivil(today.year, today.month, today.day);
    const std::int64_t expected = (minutes + std::int64_t{9} * 60) / 1440;
    if (localDay != expected && utc.wHour == 14 && utc.wMinute == 59)
        GTEST_SKIP() << "Tokyo's midnight passed while the test ran";
    EXPECT_EQ(localDay, expected);
}

} // namespace
} // namespace horolux
