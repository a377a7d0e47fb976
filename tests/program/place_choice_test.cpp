// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "program/find/place_choice.h"

namespace horolux {
namespace {

InputTexts Typed() {
    return {"abc", "Nord", "-12,5", "Ost", "35", "21", "Jun", "2026", "UTC", "maybe"};
}

TEST(WithPlace, WritesThePlaceAndLeavesElevationAndDate) {
    places::PlaceFill paris;
    paris.latitude = "48.8534";
    paris.latitudeHemisphere = "North";
    paris.longitude = "2.3488";
    paris.longitudeHemisphere = "East";
    paris.zoneIndex = 1;
    paris.daylight = "Yes";
    EXPECT_EQ(WithPlace(Typed(), paris), (InputTexts{"48.8534", "North", "2.3488", "East", "35",
                                                     "21", "Jun", "2026", "GMT+1", "Yes"}));

    places::PlaceFill kathmandu = paris;
    kathmandu.zoneIndex = 9;
    kathmandu.daylight = "No";
    EXPECT_EQ(WithPlace(Typed(), kathmandu).zone, "GMT+5.75");

    // The list lacks the offset: zone and daylight saving keep what was typed.
    places::PlaceFill caracas = paris;
    caracas.zoneIndex.reset();
    caracas.daylight.clear();
    caracas.zoneNote = "The time-zone list has no GMT-4.5";
    const InputTexts filled = WithPlace(Typed(), caracas);
    EXPECT_EQ(filled.zone, "UTC");
    EXPECT_EQ(filled.daylightSaving, "maybe");
    EXPECT_EQ(filled.latitude, "48.8534");
}

// What a window's Find writes: the same, except that a zone the list lacks
// leaves the zone and daylight saving empty, never the place before's.
TEST(WithChosenPlace, EmptiesTheZoneTheListLacks) {
    places::PlaceFill paris;
    paris.latitude = "48.8534";
    paris.latitudeHemisphere = "North";
    paris.longitude = "2.3488";
    paris.longitudeHemisphere = "East";
    paris.zoneIndex = 1;
    paris.daylight = "Yes";
    EXPECT_EQ(WithChosenPlace(Typed(), paris), WithPlace(Typed(), paris));

    places::PlaceFill caracas = paris;
    caracas.zoneIndex.reset();
    caracas.daylight.clear();
    const InputTexts filled = WithChosenPlace(Typed(), caracas);
    EXPECT_EQ(filled, (InputTexts{"48.8534", "North", "2.3488", "East", "35", "21", "Jun", "2026",
                                  "", ""}));
}

} // namespace
} // namespace horolux
