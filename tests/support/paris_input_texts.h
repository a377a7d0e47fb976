// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The usual example, Paris on 21 June 2006, as the main window's inputs hold
// it: what a user types for ParisRequest (paris_day.h).
#pragma once

#include "program/inputs/inputs.h"

namespace horolux::testing {

inline InputTexts ParisInputTexts() {
    InputTexts texts;
    texts.latitude = "48.867";
    texts.latitudeHemisphere = "North";
    texts.longitude = "2.333";
    texts.longitudeHemisphere = "East";
    texts.elevation = "0";
    texts.day = "21";
    texts.month = "Jun";
    texts.year = "2006";
    texts.zone = "GMT+1";
    texts.daylightSaving = "No";
    return texts;
}

} // namespace horolux::testing
