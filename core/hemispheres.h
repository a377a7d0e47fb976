// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the texts of the two hemisphere lists mean.
//
// The lists offer "North" / "South" and "East" / "West", but their boxes take
// any typed text. The computation refuses any other text (ComputeSunPath), so
// a sheet is only ever drawn for one of the entries; the readings below are
// those of the entries:
// - the latitude counts south of the equator for "South";
// - the longitude counts east of Greenwich for "East".
// Comparisons are exact: whole text, case-sensitive.
#pragma once

#include <string_view>

namespace horolux {

struct Hemispheres {
    bool southLatitude = false; // the computation flips the latitude
    bool eastLongitude = false; // the computation flips the longitude
};

Hemispheres ParseHemispheres(std::string_view latitudeHemisphere,
                             std::string_view longitudeHemisphere);

} // namespace horolux
