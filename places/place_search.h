// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding places by name: the biggest first, and only as many as a list can
// usefully show.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "places/gazetteer.h"

namespace horolux::places {

struct PlaceSearchResult {
    std::vector<Place> places;  // closest first, then biggest; at most the limit
    std::size_t matchCount = 0; // every match, also those beyond the limit
};

// The places whose name matches the query: the closest matches first (a name
// equal to the query before a name that begins with it), each closeness
// biggest population first; places alike in both keep the gazetteer's order,
// so a search always lists them alike.
PlaceSearchResult FindPlaces(const Gazetteer& gazetteer, std::string_view query, std::size_t limit);

} // namespace horolux::places
