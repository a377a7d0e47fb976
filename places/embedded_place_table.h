// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places table linked into the Linux programs (make_place_table.py).
#pragma once

#include "places/place_table.h"

namespace horolux::places {

// The table, read on the first call; every later call gives the same one.
const PlaceTable& EmbeddedPlaceTable();

// The table's places, read on the first search rather than at start-up.
class EmbeddedGazetteer final : public Gazetteer {
public:
    std::vector<PlaceMatch> Match(std::string_view query) const override {
        return EmbeddedPlaceTable().places.Match(query);
    }
    Place PlaceAt(std::size_t id) const override { return EmbeddedPlaceTable().places.PlaceAt(id); }
};

} // namespace horolux::places
