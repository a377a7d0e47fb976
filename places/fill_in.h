// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What choosing a place writes into the main window: the latitude and
// longitude with their hemispheres, and the time-zone entry and the daylight
// saving state for the dial's day. The elevation is never touched: the
// gazetteer does not know it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time_zones.h"
#include "places/place.h"
#include "places/zone_offsets.h"

namespace horolux::places {

// An angle as the latitude and longitude fields want it: its magnitude with 4
// decimals and the given separator ("48.8534", "68,3159"); the sign goes into
// the hemisphere box.
std::string DegreesText(double degrees, char decimalSeparator);

// A place's time for the dial's day, by the rule of the start-up preset: the
// standard offset is the smallest of the year's offsets, and daylight time is
// in effect when the offset at local noon of the day is larger.
struct PlaceZone {
    // Unset when the zone is unknown or its standard offset is not whole
    // minutes (local mean time, in years before the zone had standard time).
    std::optional<TimeZoneFacts> facts;
    // The standard offset in seconds, also when not whole minutes; unset when
    // the zone is unknown.
    std::optional<int> standardOffsetSeconds;
};
PlaceZone PlaceZoneOn(const std::string& zone, const CivilDate& day,
                      const ZoneOffsetSource& offsets);

// An offset (local minus universal, seconds) as the list's entries write it
// ("GMT", "GMT+1", "GMT+5.75", "GMT-3.5"); one that is not whole quarter
// hours in hours and minutes, and seconds if any ("GMT+0:20", "GMT+0:09:21").
std::string OffsetText(int offsetSeconds);

// A place's coordinates as the main window's fields and boxes take them.
struct CoordinateTexts {
    std::string latitude;            // Edit1
    std::string latitudeHemisphere;  // ComboBox6: "North" or "South"
    std::string longitude;           // Edit2
    std::string longitudeHemisphere; // ComboBox7: "East" or "West"
};

CoordinateTexts CoordinatesOf(const Place& place, char decimalSeparator);

// A place as one line names it: "Portland, Oregon, United States", its region
// and country left out where the gazetteer has none.
std::string PlaceLine(const Place& place);

struct PlaceFill : CoordinateTexts {
    // The place's PlaceLine, for the sheet to name it.
    std::string placeLine;

    // The time-zone entry (an index into ZoneOffsets) and the daylight box's
    // text ("Yes" or "No"); both unset when the list lacks the place's
    // standard offset or the zone is unknown.
    std::optional<int> zoneIndex;
    std::string daylight;

    // The place's standard offset in seconds on the day, when its zone is
    // known (also when the list lacks it).
    std::optional<int> standardOffsetSeconds;

    // Why the zone and daylight boxes are not filled in, in one line; empty
    // when they are.
    std::string zoneNote;
};

PlaceFill FillInPlace(const Place& place, const CivilDate& day, char decimalSeparator,
                      const ZoneOffsetSource& offsets);

} // namespace horolux::places
