// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "places/fill_in.h"
#include "tests/places/fake_zones.h"

namespace horolux::places {
namespace {

std::string Describe(const CivilDate& d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(DegreesText, MagnitudeWithFourDecimalsAndTheUsersSeparator) {
    const struct {
        double degrees;
        char separator;
        const char* text;
    } cases[] = {
        {48.85341, '.', "48.8534"},  {2.3488, '.', "2.3488"},
        {-54.81084, '.', "54.8108"}, {-68.31591, ',', "68,3159"},
        {0, '.', "0.0000"},          {-0.00004, '.', "0.0000"},
        {27.70169, '.', "27.7017"},  {-179.99999, '.', "180.0000"},
        {90, '.', "90.0000"},        {1e-300, '.', "0.0000"},
        {12.34565, '.', "12.3456"}, // the double just below ...65
    };
    for (const auto& c : cases)
        EXPECT_EQ(DegreesText(c.degrees, c.separator), c.text) << c.degrees;
}

TEST(DegreesText, NoNumberGivesNoText) {
    EXPECT_EQ(DegreesText(std::nan(""), '.'), "");
    EXPECT_EQ(DegreesText(std::numeric_limits<double>::infinity(), '.'), "");
    EXPECT_EQ(DegreesText(-std::numeric_limits<double>::infinity(), '.'), "");
}

TEST(OffsetText, AsTheListWritesItElseHoursAndMinutes) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "GMT"},           {3600, "GMT+1"},          {20700, "GMT+5.75"},
        {-12600, "GMT-3.5"},  {-16200, "GMT-4.5"},      {50400, "GMT+14"},
        {1200, "GMT+0:20"},   {561, "GMT+0:09:21"},     {-2670, "GMT-0:44:30"},
        {-35100, "GMT-9.75"}, {19800 + 60, "GMT+5:31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffsetText(c.seconds), c.text) << c.seconds;
}

class FillInPlaceTest : public ::testing::Test {
protected:
    FillInPlaceTest() {
        zones.AddWithSummerTime("Europe/Paris", 3600);
        zones.AddFixed("America/Argentina/Ushuaia", -3 * 3600);
        zones.AddFixed("Asia/Kathmandu", 5 * 3600 + 45 * 60);
        zones.AddFixed("Africa/Abidjan", 0);
        zones.AddFixed("America/Caracas", -(4 * 3600 + 30 * 60)); // as from 2007 to 2016
        zones.AddFixed("Europe/Amsterdam", 1172);                 // Amsterdam mean time, 1937
        zones.AddFixed("Asia/Kolkata", 5 * 3600 + 30 * 60);
        // Summer time in the southern summer: +11 from October to March.
        zones.Add("Australia/Sydney", {{39600, 36000}, [](const CivilDate& d) {
                                           return d.month >= 4 && d.month <= 9 ? 36000 : 39600;
                                       }});
        // Winter time as a negative saving from a summer standard: the base is
        // still the smaller offset.
        zones.Add("Europe/Dublin", {{0, 3600}, [](const CivilDate& d) {
                                        return d.month >= 4 && d.month <= 10 ? 3600 : 0;
                                    }});
    }

    FakeZones zones;
};

Place At(double latitude, double longitude, const char* zone) {
    return Place{"", "", "", zone, latitude, longitude, 0, ""};
}

std::string EntryText(const std::optional<int>& index) {
    return index ? ZoneEntryText(ZoneOffsets[static_cast<std::size_t>(*index)]) : "(unchanged)";
}

TEST_F(FillInPlaceTest, CoordinatesHemispheresZoneAndDaylight) {
    const struct {
        Place place;
        CivilDate day;
        const char *latitude, *north, *longitude, *east, *zone, *daylight;
    } cases[] = {
        {At(48.85341, 2.3488, "Europe/Paris"),
         {2026, 6, 21},
         "48.8534",
         "North",
         "2.3488",
         "East",
         "GMT+1",
         "Yes"},
        {At(48.85341, 2.3488, "Europe/Paris"),
         {2026, 12, 21},
         "48.8534",
         "North",
         "2.3488",
         "East",
         "GMT+1",
         "No"},
        {At(-54.81084, -68.31591, "America/Argentina/Ushuaia"),
         {2026, 6, 21},
         "54.8108",
         "South",
         "68.3159",
         "West",
         "GMT-3",
         "No"},
        {At(27.70169, 85.3206, "Asia/Kathmandu"),
         {2026, 1, 1},
         "27.7017",
         "North",
         "85.3206",
         "East",
         "GMT+5.75",
         "No"},
        {At(-33.86788, 151.20732, "Australia/Sydney"),
         {2026, 1, 15},
         "33.8679",
         "South",
         "151.2073",
         "East",
         "GMT+10",
         "Yes"},
        {At(-33.86788, 151.20732, "Australia/Sydney"),
         {2026, 7, 15},
         "33.8679",
         "South",
         "151.2073",
         "East",
         "GMT+10",
         "No"},
        {At(53.33306, -6.24889, "Europe/Dublin"),
         {2026, 7, 1},
         "53.3331",
         "North",
         "6.2489",
         "West",
         "GMT",
         "Yes"},
        {At(53.33306, -6.24889, "Europe/Dublin"),
         {2026, 1, 1},
         "53.3331",
         "North",
         "6.2489",
         "West",
         "GMT",
         "No"},
        // Universal time is in the list: "GMT" found, not taken for missing.
        {At(5.30966, -4.01266, "Africa/Abidjan"),
         {2026, 3, 1},
         "5.3097",
         "North",
         "4.0127",
         "West",
         "GMT",
         "No"},
        {At(22.57266, 88.36389, "Asia/Kolkata"),
         {2026, 3, 1},
         "22.5727",
         "North",
         "88.3639",
         "East",
         "GMT+5.5",
         "No"},
        // Rounds to zero: no "0.0000 South".
        {At(-0.00001, -0.00004, "Africa/Abidjan"),
         {2026, 3, 1},
         "0.0000",
         "North",
         "0.0000",
         "East",
         "GMT",
         "No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.timeZone + " " + Describe(c.day));
        const PlaceFill fill = FillInPlace(c.place, c.day, '.', zones);
        EXPECT_EQ(fill.latitude, c.latitude);
        EXPECT_EQ(fill.latitudeHemisphere, c.north);
        EXPECT_EQ(fill.longitude, c.longitude);
        EXPECT_EQ(fill.longitudeHemisphere, c.east);
        EXPECT_EQ(EntryText(fill.zoneIndex), c.zone);
        EXPECT_EQ(fill.daylight, c.daylight);
        EXPECT_EQ(fill.zoneNote, "");
    }
}

TEST_F(FillInPlaceTest, TheUsersSeparator) {
    const PlaceFill fill =
        FillInPlace(At(48.85341, 2.3488, "Europe/Paris"), {2026, 6, 21}, ',', zones);
    EXPECT_EQ(fill.latitude, "48,8534");
    EXPECT_EQ(fill.longitude, "2,3488");
}

TEST_F(FillInPlaceTest, AZoneTheListCannotShowIsNotFilledIn) {
    const struct {
        const char* zone;
        const char* notePart; // what the one line names
    } cases[] = {
        {"America/Caracas", "GMT-4.5"},
        {"Europe/Amsterdam", "GMT+0:19:32"},        // not whole minutes
        {"Mars/Olympus_Mons", "Mars/Olympus_Mons"}, // unknown to the zone data
        {"", "no time zone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const PlaceFill fill = FillInPlace(At(10.5, -66.9, c.zone), {2010, 6, 1}, '.', zones);
        EXPECT_EQ(fill.latitude, "10.5000");
        EXPECT_EQ(fill.longitudeHemisphere, "West");
        EXPECT_FALSE(fill.zoneIndex);
        EXPECT_EQ(fill.daylight, "");
        EXPECT_NE(fill.zoneNote.find(c.notePart), std::string::npos) << fill.zoneNote;
        EXPECT_NE(fill.zoneNote.find("choose the time zone"), std::string::npos) << fill.zoneNote;
        EXPECT_EQ(fill.zoneNote.find('\n'), std::string::npos);
    }
}

TEST_F(FillInPlaceTest, AsksAboutTheDialsYearAndNoonOfItsDay) {
    FillInPlace(At(48.85341, 2.3488, "Europe/Paris"), {2031, 3, 30}, '.', zones);
    EXPECT_EQ(zones.asked, std::vector<int>{2031});
    EXPECT_EQ(zones.noonAsked, (std::vector<CivilDate>{{2031, 3, 30}}));
}

TEST(PlaceZoneOn, TheStandardOffsetEvenWhenNotWholeMinutes) {
    FakeZones zones;
    zones.AddFixed("Europe/Amsterdam", 1172);
    zones.AddWithSummerTime("Europe/Paris", 3600);
    const PlaceZone amsterdam = PlaceZoneOn("Europe/Amsterdam", {1937, 1, 1}, zones);
    EXPECT_FALSE(amsterdam.facts);
    EXPECT_EQ(amsterdam.standardOffsetSeconds, 1172);
    const PlaceZone paris = PlaceZoneOn("Europe/Paris", {2026, 6, 1}, zones);
    EXPECT_EQ(paris.facts, (TimeZoneFacts{-60, true}));
    EXPECT_EQ(paris.standardOffsetSeconds, 3600);
    const PlaceZone unknown = PlaceZoneOn("Nowhere", {2026, 6, 1}, zones);
    EXPECT_FALSE(unknown.facts);
    EXPECT_FALSE(unknown.standardOffsetSeconds);
}

} // namespace
} // namespace horolux::places
