// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place_search.h"

#include <algorithm>

namespace horolux::places {

PlaceSearchResult FindPlaces(const Gazetteer& gazetteer, std::string_view query,
                             std::size_t limit) {
    std::vector<PlaceMatch> matches = gazetteer.Match(query);
    PlaceSearchResult result;
    result.matchCount = matches.size();
    const std::size_t shown = std::min(limit, matches.size());
    // A short query matches thousands of places; only the shown ones need
    // their order.
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(shown),
                      matches.end(), [](const PlaceMatch& a, const PlaceMatch& b) {
                          if (a.closeness != b.closeness)
                              return a.closeness < b.closeness;
                          if (a.population != b.population)
                              return a.population > b.population;
                          return a.id < b.id;
                      });
    result.places.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i)
        result.places.push_back(gazetteer.PlaceAt(matches[i].id));
    return result;
}

} // namespace horolux::places
