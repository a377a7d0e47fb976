// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the "Find a place" dialog that both front ends show.
#include <gtest/gtest.h>

#include <optional>

#include "program/find/find_place_texts.h"

namespace horolux::find_place {
namespace {

TEST(FindPlaceTexts, TheLineUnderTheListSaysWhatTheSearchFound) {
    const struct {
        const char* note;
        const char* query;
        bool pending;
        std::size_t matches, shown;
        const char* expected;
    } cases[] = {
        {"", "", false, 0, 0, ""},
        {"", " \t ", false, 0, 0, ""},
        {"", "xyzzy", false, 0, 0, "No place found"},
        {"", "xyzzy", true, 0, 0, ""}, // not searched yet: nothing to say
        {"", "Paris", false, 1, 1, "1 place"},
        {"", "Paris", false, 42, 42, "42 places"},
        {"", "San", false, 1234, 100, "The 100 biggest of 1234 places"},
        // The current place's zone note comes before what the search found.
        {"The time-zone list has no GMT+0:20: choose the time zone and daylight saving yourself.",
         "Amsterdam", false, 3, 3,
         "The time-zone list has no GMT+0:20: choose the time zone and daylight saving "
         "yourself."},
        // While the typing waits for its search, nothing is said of an older
        // text, not even the note of the place still current from it.
        {"The time-zone list has no GMT+0:20: choose the time zone and daylight saving yourself.",
         "Amsterdamx", true, 3, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusText(c.note, c.query, c.pending, c.matches, c.shown), c.expected)
            << c.query << " " << c.matches;
}

TEST(FindPlaceTexts, CoordinatesShowTheirHemispheresAndTheUsersSeparator) {
    places::Place ushuaia;
    ushuaia.latitude = -54.8;
    ushuaia.longitude = -68.3;
    EXPECT_EQ(CoordinatesText(ushuaia, '.'), "54.8000 S, 68.3000 W");
    EXPECT_EQ(CoordinatesText(ushuaia, ','), "54,8000 S; 68,3000 W");
    places::Place tokyo;
    tokyo.latitude = 35.6895;
    tokyo.longitude = 139.69171;
    EXPECT_EQ(CoordinatesText(tokyo, '.'), "35.6895 N, 139.6917 E");
}

TEST(FindPlaceTexts, AnotherNameThatMatchedIsShownBesideTheName) {
    places::Place mumbai;
    mumbai.name = "Mumbai";
    EXPECT_EQ(NameText(mumbai), "Mumbai");
    mumbai.matchedName = "Bombay";
    EXPECT_EQ(NameText(mumbai), "Mumbai (Bombay)");
}

TEST(FindPlaceTexts, StandardTimeOrAQuestionMark) {
    EXPECT_EQ(StandardTimeText({}), "?");
    places::PlaceZone kathmandu;
    kathmandu.standardOffsetSeconds = 5 * 3600 + 45 * 60;
    EXPECT_EQ(StandardTimeText(kathmandu), "GMT+5.75");
    places::PlaceZone stJohns;
    stJohns.standardOffsetSeconds = -(3 * 3600 + 30 * 60);
    EXPECT_EQ(StandardTimeText(stJohns), "GMT-3.5");
}

// Beside the zone field after Find: why it is empty, for each reason the
// list cannot show a place's zone, and nothing when it was filled in.
TEST(FindPlaceTexts, TheZoneFieldSaysWhyItIsEmpty) {
    const struct {
        std::optional<int> zoneIndex;
        std::optional<int> standardOffsetSeconds;
        const char* expected;
    } cases[] = {
        {1, 3600, ""},
        {{}, -16200, "The list has no GMT-4.5: choose a time zone and daylight saving."},
        {{}, 1172, "The list has no GMT+0:19:32: choose a time zone and daylight saving."},
        {{}, {}, "The place's time zone is unknown: choose a zone and daylight saving."},
    };
    for (const auto& c : cases) {
        places::PlaceFill fill;
        fill.zoneIndex = c.zoneIndex;
        fill.standardOffsetSeconds = c.standardOffsetSeconds;
        EXPECT_EQ(ZoneFieldNote(fill), c.expected);
    }
}

TEST(FindPlaceTexts, TheCreditNamesGeonamesAndItsLicenceWithLinks) {
    EXPECT_NE(CreditMarkup.find(">GeoNames</a>"), std::string_view::npos);
    EXPECT_NE(CreditMarkup.find(">CC BY 4.0</a>"), std::string_view::npos);
    EXPECT_NE(CreditMarkup.find("https://creativecommons.org/licenses/by/4.0/"),
              std::string_view::npos);
}

} // namespace
} // namespace horolux::find_place
