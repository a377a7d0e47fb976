// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/find/find_place_texts.h"

namespace horolux::find_place {

// Composes the dialog's short texts from a place, its zone or the state of a search. The functions
// keep nothing between calls, so equal arguments give equal texts. What is not known shows up in
// the text itself, as a "?" or a sentence, while an empty string means there is nothing to say.
std::string NameText(const places::Place& place) {
    if (place.matchedName.empty())
        return place.name;
    return place.name + " (" + place.matchedName + ")";
}

std::string CoordinatesText(const places::Place& place, char decimalSeparator) {
    const places::CoordinateTexts texts = places::CoordinatesOf(place, decimalSeparator);
    // A comma inside the numbers asks for another mark between them.
    const std::string between = decimalSeparator == ',' ? "; " : ", ";
    // substr(0, 1) keeps one letter of each hemisphere and is valid on an empty text too, which
    // then adds nothing.
    return texts.latitude + ' ' + texts.latitudeHemisphere.substr(0, 1) + between +
           texts.longitude + ' ' + texts.longitudeHemisphere.substr(0, 1);
}

std::string StandardTimeText(const places::PlaceZone& zone) {
    return zone.standardOffsetSeconds ? places::OffsetText(*zone.standardOffsetSeconds) : "?";
}

std::string StatusText(const std::string& zoneNote, std::string_view query, bool searchPending,
                       std::size_t matchCount, std::size_t shownCount) {
    if (searchPending)
        return {};
    // Told before choosing, not after: the zone boxes will be left alone.
    if (!zoneNote.empty())
        return zoneNote;
    // npos comes back for an empty query as well as for white space alone. Testing this before the
    // count keeps an untouched field from reading as a failed search.
    const bool blank = query.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
    if (blank)
        return {};
    if (matchCount == 0)
        return std::string(NoPlaceFound);
    // With 250 matches and 100 rows this gives "The 100 biggest of 250 places"; equal counts fall
    // through to the plain total.
    if (matchCount > shownCount)
        return "The " + std::to_string(shownCount) + " biggest of " + std::to_string(matchCount) +
               " places";
    return matchCount == 1 ? "1 place" : std::to_string(matchCount) + " places";
}

std::string ZoneFieldNote(const places::PlaceFill& place) {
    if (place.zoneIndex)
        return {};
    if (place.standardOffsetSeconds)
        return "The list has no " + places::OffsetText(*place.standardOffsetSeconds) +
               ": choose a time zone and daylight saving.";
    return "The place's time zone is unknown: choose a zone and daylight saving.";
}

} // namespace horolux::find_place
