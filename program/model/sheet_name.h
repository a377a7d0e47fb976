// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name a saved sheet is given, after its place and its day, so that the
// sheets of several places and days can be told apart in a folder.
#pragma once

#include <string>
#include <string_view>

#include "core/calendar.h"

namespace horolux {

// "horolux-quito-2027-03-20": the place's own name (the first part of its
// line, "Quito, Pichincha, Ecuador"), else the coordinates as the sheet
// states them ("48.867", "North", "2.333", "East" give "48.867n-2.333e"),
// then the day. Letters are made lower case, any run of characters a file
// name should not hold becomes one "-"; letters beyond ASCII stay.
std::string SheetBaseName(std::string_view placeLine, std::string_view latitude,
                          std::string_view latitudeHemisphere, std::string_view longitude,
                          std::string_view longitudeHemisphere, const CivilDate& day);

} // namespace horolux
