// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A place chosen by name, brought into the main window's inputs.
#pragma once

#include "places/fill_in.h"
#include "program/inputs/inputs.h"

namespace horolux {

// The inputs with a chosen place written in: latitude, longitude and their
// hemispheres always; the zone entry's text and daylight saving only when the
// list has the place's standard offset. The elevation and the date stay.
InputTexts WithPlace(InputTexts texts, const places::PlaceFill& place);

// The inputs as a window's Find leaves them: WithPlace, and when the list
// lacks the place's zone, the zone and daylight saving emptied rather than
// kept from the place before, so that no sheet is drawn with another place's
// clock until the user chooses them (find_place::ZoneFieldNote says why,
// beside the zone field).
InputTexts WithChosenPlace(InputTexts texts, const places::PlaceFill& place);

// The place the coordinates were found as. The sheet names it while the
// latitude and longitude, with their hemispheres, are still the ones it
// filled in, so that a wrong town is seen on paper; once the user has
// changed them, the sheet is for a point of their own and names none.
struct FoundPlace {
    std::string line; // "Portland, Oregon, United States"
    places::CoordinateTexts coordinates;

    // The place's line while inputs hold its coordinates; empty otherwise.
    std::string NameFor(const InputTexts& inputs) const;
};
FoundPlace FoundPlaceOf(const places::PlaceFill& place);

} // namespace horolux
