// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "places/place_search.h"
#include "tests/places/fake_gazetteer.h"

namespace horolux::places {
namespace {

Place Named(const char* name, std::uint32_t population) {
    return Place{name, "", "", "", 0, 0, population, ""};
}

std::vector<std::string> Names(const PlaceSearchResult& result) {
    std::vector<std::string> names;
    for (const Place& place : result.places)
        names.push_back(place.name);
    return names;
}

const FakeGazetteer Towns({Named("Paris TX", 24782), Named("Paris", 2138551),
                           Named("Parma", 175895), Named("Pau", 77130), Named("Patna", 1599920),
                           Named("Paris KY", 10000), Named("Parisot", 10000)});

TEST(FindPlaces, BiggestFirstAndEqualPopulationsInTheGazetteersOrder) {
    const struct {
        const char* query;
        std::size_t limit;
        std::vector<std::string> names;
        std::size_t matchCount;
    } cases[] = {
        {"Pa", 100, {"Paris", "Patna", "Parma", "Pau", "Paris TX", "Paris KY", "Parisot"}, 7},
        {"Par", 100, {"Paris", "Parma", "Paris TX", "Paris KY", "Parisot"}, 5},
        {"Pa", 3, {"Paris", "Patna", "Parma"}, 7}, // the count says there are more
        {"Paris", 4, {"Paris", "Paris TX", "Paris KY", "Parisot"}, 4},
        {"Pa", 0, {}, 7},
        {"Lyon", 100, {}, 0},
        {"", 100, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " limit " + std::to_string(c.limit));
        const PlaceSearchResult result = FindPlaces(Towns, c.query, c.limit);
        EXPECT_EQ(Names(result), c.names);
        EXPECT_EQ(result.matchCount, c.matchCount);
    }
}

TEST(FindPlaces, BuildsOnlyThePlacesItShows) {
    const FakeGazetteer towns({Named("Paris", 3), Named("Parma", 2), Named("Pau", 1)});
    const PlaceSearchResult result = FindPlaces(towns, "Pa", 2);
    EXPECT_EQ(result.places.size(), 2u);
    EXPECT_EQ(towns.built, 2);
    EXPECT_EQ(result.places.front(), Named("Paris", 3));
}

} // namespace
} // namespace horolux::places
