// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hemispheres.h"

namespace horolux {

Hemispheres ParseHemispheres(std::string_view latitudeHemisphere,
                             std::string_view longitudeHemisphere) {
    return {latitudeHemisphere == "South", longitudeHemisphere == "East"};
}

} // namespace horolux
