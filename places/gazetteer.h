// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where places come from. The search and the rules that fill the main window
// in work on this interface, so that tests can hand in a few places of their
// own instead of the table every program carries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "places/place.h"

namespace horolux::places {

// One place that matches a query: enough to rank it, and the handle that
// gives the whole place. Only the few places shown are ever built in full.
struct PlaceMatch {
    std::size_t id = 0;
    std::uint32_t population = 0;
    // How closely the name matched: the smaller, the closer (a name equal to
    // the query before one that only begins with it). Ranks before size.
    std::uint8_t closeness = 0;
};

class Gazetteer {
public:
    virtual ~Gazetteer() = default;

    // Every place whose name matches the query (UTF-8), each once, in no
    // particular order. A query without letters or digits matches nothing. The query
    // may be of any length and need not be valid UTF-8.
    virtual std::vector<PlaceMatch> Match(std::string_view query) const = 0;

    // The place behind an id that Match gave.
    virtual Place PlaceAt(std::size_t id) const = 0;
};

} // namespace horolux::places
