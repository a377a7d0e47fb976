// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A gazetteer for the tests: a few places that a query matches by the start
// of their name, counting the searches asked of it and the places it built.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "places/gazetteer.h"

namespace horolux::places {

class FakeGazetteer final : public Gazetteer {
public:
    explicit FakeGazetteer(std::vector<Place> places) : places_(std::move(places)) {}

    std::vector<PlaceMatch> Match(std::string_view query) const override {
        searched.emplace_back(query);
        std::vector<PlaceMatch> matches;
        if (query.empty())
            return matches;
        for (std::size_t id = 0; id < places_.size(); ++id)
            if (std::string_view(places_[id].name).starts_with(query))
                matches.push_back({id, places_[id].population});
        return matches;
    }

    Place PlaceAt(std::size_t id) const override {
        ++built;
        return places_.at(id);
    }

    mutable std::vector<std::string> searched; // the queries, in order
    mutable int built = 0;

private:
    std::vector<Place> places_;
};

} // namespace horolux::places
