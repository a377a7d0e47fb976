// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/place_choice.h"

namespace horolux {

places::CivilDate DialDay(const InputTexts& texts, const CalendarDate& today,
                          char decimalSeparator) {
    return places::DialDate(texts.day, SelectedEntry(TheInputLists().month, texts.month),
                            texts.year, {today.year, today.month, today.day}, decimalSeparator);
}

InputTexts WithPlace(InputTexts texts, const places::PlaceFill& place) {
    texts.latitude = place.latitude;
    texts.latitudeHemisphere = place.latitudeHemisphere;
    texts.longitude = place.longitude;
    texts.longitudeHemisphere = place.longitudeHemisphere;
    if (place.zoneIndex) {
        texts.zone = EntryText(TheInputLists().zone, *place.zoneIndex);
        texts.daylightSaving = place.daylight;
    }
    return texts;
}

} // namespace horolux
