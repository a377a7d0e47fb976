// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/fill_in.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/decimal_text.h"
#include "core/list_words.h"

namespace horolux::places {
namespace {

// The list's entry for a bias, or nullopt when the list lacks it:
// ZoneIndexForBias answers "GMT" then, and a place must not be put on
// universal time because its offset is missing from the list.
std::optional<int> ListedZoneIndex(int bias) {
    const int index = ZoneIndexForBias(bias);
    if (ZoneOffsets[static_cast<std::size_t>(index)] * -60.0 != static_cast<double>(bias))
        return std::nullopt;
    return index;
}

} // namespace

std::string DegreesText(double degrees, char decimalSeparator) {
    if (!std::isfinite(degrees))
        return {};
    std::string text = FixedText(std::fabs(degrees), 4);
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

PlaceZone PlaceZoneOn(const std::string& zone, const CivilDate& day,
                      const ZoneOffsetSource& offsets) {
    PlaceZone result;
    const std::vector<int> yearOffsets = offsets.OffsetsInYear(zone, day.year);
    const std::optional<int> noonOffset = offsets.OffsetAtLocalNoon(zone, day);
    if (yearOffsets.empty() || !noonOffset)
        return result;
    result.facts = ZoneFactsFromOffsets(yearOffsets, *noonOffset);
    // The same base as the rule takes, for showing it also when it is not
    // whole minutes (local mean time, before a zone had standard time).
    result.standardOffsetSeconds =
        std::min(*std::min_element(yearOffsets.begin(), yearOffsets.end()), *noonOffset);
    return result;
}

std::string OffsetText(int offsetSeconds) {
    if (offsetSeconds % 900 == 0)
        return ZoneEntryText(offsetSeconds / 3600.0);
    const int magnitude = std::abs(offsetSeconds);
    const auto twoDigits = [](int value) {
        return (value < 10 ? ":0" : ":") + std::to_string(value);
    };
    std::string text = "GMT" + std::string(offsetSeconds < 0 ? "-" : "+") +
                       std::to_string(magnitude / 3600) + twoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0)
        text += twoDigits(magnitude % 60);
    return text;
}

CoordinateTexts CoordinatesOf(const Place& place, char decimalSeparator) {
    CoordinateTexts texts;
    texts.latitude = DegreesText(place.latitude, decimalSeparator);
    texts.longitude = DegreesText(place.longitude, decimalSeparator);
    // The hemisphere follows the sign of what the field shows: a value that
    // rounds to 0.0000 is North or East, never "0.0000 South".
    const auto negative = [](double degrees, const std::string& text) {
        return degrees < 0 && text.find_first_of("123456789") != std::string::npos;
    };
    texts.latitudeHemisphere = negative(place.latitude, texts.latitude) ? SouthEntry : NorthEntry;
    texts.longitudeHemisphere = negative(place.longitude, texts.longitude) ? WestEntry : EastEntry;
    return texts;
}

std::string PlaceLine(const Place& place) {
    std::string line = place.name;
    for (const std::string* part : {&place.region, &place.country})
        if (!part->empty())
            line += ", " + *part;
    return line;
}

PlaceFill FillInPlace(const Place& place, const CivilDate& day, char decimalSeparator,
                      const ZoneOffsetSource& offsets) {
    PlaceFill fill;
    static_cast<CoordinateTexts&>(fill) = CoordinatesOf(place, decimalSeparator);
    fill.placeLine = PlaceLine(place);

    const PlaceZone zone = PlaceZoneOn(place.timeZone, day, offsets);
    if (!zone.standardOffsetSeconds) {
        fill.zoneNote =
            place.timeZone.empty()
                ? "The place has no time zone: choose the time zone and daylight saving "
                  "yourself."
                : "The time zone " + place.timeZone +
                      " is not known here: choose the time zone and daylight saving "
                      "yourself.";
        return fill;
    }
    fill.standardOffsetSeconds = zone.standardOffsetSeconds;
    const std::optional<int> index = zone.facts ? ListedZoneIndex(zone.facts->bias) : std::nullopt;
    if (!index) {
        fill.zoneNote = "The time-zone list has no " + OffsetText(*zone.standardOffsetSeconds) +
                        ": choose the time zone and daylight saving yourself.";
        return fill;
    }
    fill.zoneIndex = index;
    fill.daylight = zone.facts->daylightInEffect ? YesEntry : NoEntry;
    return fill;
}

} // namespace horolux::places
