// What the texts of the two hemisphere lists mean.
//
// The lists offer "North" / "South" and "East" / "West", but their boxes take
// any typed text, and the computation and the drawing read an unlisted text
// differently. Both readings are kept, and stated here once:
// - the latitude counts south of the equator only for "South" exactly, so
//   the computation takes any other text ("north", "", "S") as north;
// - the longitude counts east of Greenwich only for "East" exactly;
// - the arcs are drawn for the northern sky only for "North" exactly, so the
//   drawing takes any other text, "South" or not, as south.
// Comparisons are exact: whole text, case-sensitive.
#pragma once

#include <string_view>

namespace horolux {

struct Hemispheres {
    bool southLatitude = false; // the computation flips the latitude
    bool eastLongitude = false; // the computation flips the longitude
    bool northernArcs = false;  // the drawing's arcs run for the northern sky
};

Hemispheres ParseHemispheres(std::string_view latitudeHemisphere,
                             std::string_view longitudeHemisphere);

} // namespace horolux
