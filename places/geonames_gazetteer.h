// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer Debian ships: libgeonames, the GeoNames places of 15,000
// people or more with their region, country, coordinates and IANA time zone.
// The data are GeoNames' (geonames.org), under CC BY 4.0; whoever shows them
// credits GeoNames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "places/gazetteer.h"
#include "places/name_words.h"

namespace horolux::places {

// Matches a query as libgeonames' own query does: the query and every name
// are cut into words and case-folded, and the query's words must begin
// consecutive words of the name ("new yo" finds New York and West New York,
// "york new" nothing). A word of a name also matches by its plain-ASCII form,
// so "Tromso" finds Tromsø; the query is taken as typed ("Zürich" does not
// find the gazetteer's "Zurich").
//
// libgeonames answers each of its own queries by folding every name anew,
// far too slowly for a search that follows the user's typing; this class
// folds the names once, on the first query, and keeps them in a compact
// index. The rest of a place is read from libgeonames when it is shown.
class GeonamesGazetteer final : public Gazetteer {
public:
    GeonamesGazetteer() = default;

    std::vector<PlaceMatch> Match(std::string_view query) const override;
    Place PlaceAt(std::size_t id) const override;

    // The number of places; builds the index.
    std::size_t Size() const;

private:
    using Word = NameWord;
    struct Entry {
        std::uint32_t firstWord = 0;
        std::uint32_t wordCount = 0;
        std::uint32_t population = 0;
    };

    void BuildIndex() const;
    bool Matches(const Entry& entry, const std::vector<std::string>& queryWords) const;

    mutable bool built_ = false;
    mutable std::vector<Entry> entries_; // by libgeonames' index
    mutable std::vector<Word> words_;
    mutable std::string text_;
};

} // namespace horolux::places
