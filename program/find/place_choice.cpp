// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/find/place_choice.h"

#include <utility>

namespace horolux {

std::string FoundPlace::NameFor(const InputTexts& inputs) const {
    const bool unchanged = inputs.latitude == coordinates.latitude &&
                           inputs.latitudeHemisphere == coordinates.latitudeHemisphere &&
                           inputs.longitude == coordinates.longitude &&
                           inputs.longitudeHemisphere == coordinates.longitudeHemisphere;
    return unchanged ? line : std::string();
}

FoundPlace FoundPlaceOf(const places::PlaceFill& place) {
    // Only the line and the coordinate texts are kept from the fill; its zone plays no part in
    // NameFor.
    return {place.placeLine, place};
}

InputTexts WithPlace(InputTexts texts, const places::PlaceFill& place) {
    texts.latitude = place.latitude;
    texts.latitudeHemisphere = place.latitudeHemisphere;
    texts.longitude = place.longitude;
    texts.longitudeHemisphere = place.longitudeHemisphere;
    // This asks whether an index is present, not whether it is nonzero, so the list's first entry
    // at 0 counts.
    if (place.zoneIndex) {
        texts.zone = EntryText(TheInputLists().zone, *place.zoneIndex);
        texts.daylightSaving = place.daylight;
    }
    return texts;
}

InputTexts WithChosenPlace(InputTexts texts, const places::PlaceFill& place) {
    texts = WithPlace(std::move(texts), place);
    // WithPlace leaves the old zone standing in this case, so the clearing has to come after it.
    if (!place.zoneIndex) {
        texts.zone.clear();
        texts.daylightSaving.clear();
    }
    return texts;
}

} // namespace horolux
