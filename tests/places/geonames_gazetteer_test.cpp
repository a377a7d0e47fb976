// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer Debian ships, with its real data.
#include <gtest/gtest.h>

#include <geonames.h>

#include <algorithm>
#include <set>

#include "places/fill_in.h"
#include "places/geonames_gazetteer.h"
#include "places/place_search.h"
#include "tests/places/fake_zones.h"

namespace horolux::places {
namespace {

class GeonamesGazetteerTest : public ::testing::Test {
protected:
    static const GeonamesGazetteer& Gazetteer() {
        static const GeonamesGazetteer gazetteer;
        return gazetteer;
    }

    static Place Biggest(std::string_view query) {
        const PlaceSearchResult result = FindPlaces(Gazetteer(), query, 100);
        return result.places.empty() ? Place{} : result.places.front();
    }

    static std::set<std::size_t> Ids(std::string_view query) {
        std::set<std::size_t> ids;
        for (const PlaceMatch& match : Gazetteer().Match(query))
            ids.insert(match.id);
        return ids;
    }
};

TEST_F(GeonamesGazetteerTest, ParisIsTheFrenchCapitalWithItsCoordinatesAndZone) {
    const Place paris = Biggest("Paris");
    EXPECT_EQ(paris.name, "Paris");
    EXPECT_EQ(paris.country, "France");
    EXPECT_EQ(paris.timeZone, "Europe/Paris");
    EXPECT_GT(paris.population, 2000000u);
    EXPECT_EQ(DegreesText(paris.latitude, '.'), "48.8534");
    EXPECT_EQ(DegreesText(paris.longitude, '.'), "2.3488");
    // The smaller places of the name follow: Paris, Texas among them.
    const PlaceSearchResult all = FindPlaces(Gazetteer(), "Paris", 100);
    EXPECT_TRUE(std::any_of(all.places.begin(), all.places.end(), [](const Place& p) {
        return p.name == "Paris" && p.region == "Texas";
    }));
}

TEST_F(GeonamesGazetteerTest, FoundPlacesFillInAsTheirZonesSay) {
    FakeZones zones;
    zones.AddFixed("America/Argentina/Ushuaia", -3 * 3600);
    zones.AddFixed("Asia/Kathmandu", 5 * 3600 + 45 * 60);
    zones.AddWithSummerTime("Europe/Oslo", 3600);
    const struct {
        const char* query;
        const char* name;
        const char* zone;
        const char *north, *east, *entry;
    } cases[] = {
        {"Ushuaia", "Ushuaia", "America/Argentina/Ushuaia", "South", "West", "GMT-3"},
        {"Kathmandu", "Kathmandu", "Asia/Kathmandu", "North", "East", "GMT+5.75"},
        {"Tromso", "Tromsø", "Europe/Oslo", "North", "East", "GMT+1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const Place place = Biggest(c.query);
        EXPECT_EQ(place.name, c.name);
        EXPECT_EQ(place.timeZone, c.zone);
        const PlaceFill fill = FillInPlace(place, {2026, 6, 21}, '.', zones);
        EXPECT_EQ(fill.latitudeHemisphere, c.north);
        EXPECT_EQ(fill.longitudeHemisphere, c.east);
        ASSERT_TRUE(fill.zoneIndex);
        EXPECT_EQ(ZoneEntryText(ZoneOffsets[static_cast<std::size_t>(*fill.zoneIndex)]), c.entry);
    }
}

TEST_F(GeonamesGazetteerTest, AccentsNeedNotBeTyped) {
    EXPECT_EQ(Biggest("Tromso").name, "Tromsø");
    EXPECT_EQ(Biggest("tromsø").name, "Tromsø");
    EXPECT_EQ(Biggest("TROMSO").name, "Tromsø");
    EXPECT_EQ(Biggest("Sao Paulo").name, "São Paulo");
    EXPECT_EQ(Biggest("sao-paulo").name, "São Paulo");
}

TEST_F(GeonamesGazetteerTest, QueriesWithoutAMatch) {
    for (const char* query : {"", "   ", "-", "'", ".,;", "xyzzyq", "Paris Ile", "york new"}) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(Gazetteer().Match(query).empty());
        EXPECT_TRUE(FindPlaces(Gazetteer(), query, 100).places.empty());
    }
}

// The matching follows libgeonames' own query, which the index replaces for
// speed: the same places for the same query.
std::set<std::size_t> LibgeonamesIds(const char* query) {
    guint length = 0;
    gint* found =
        geonames_query_cities_sync(query, GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
    std::set<std::size_t> ids;
    for (guint i = 0; i < length; ++i)
        ids.insert(static_cast<std::size_t>(found[i]));
    g_free(found);
    return ids;
}

TEST_F(GeonamesGazetteerTest, MatchesWhatLibgeonamesItselfFinds) {
    for (const char* query :
         {"Paris", "new yo", "sa pa", "st peter", "Tromso", "tromsø", "Zurich", "Zürich", "port au",
          "au prince", "wien", "sol'", "la paz", "Ōsaka", "Québec", "SAINT-", "Mar", "ko"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Ids(query), LibgeonamesIds(query));
    }
}

// After a word that does not match, libgeonames goes on by the length of the
// folded word from the start of the text, not of the word, and so lands inside
// a later word: "o" finds "San Pedro" there, by its last letter. The index
// matches at the start of words only; otherwise it finds the same places.
TEST_F(GeonamesGazetteerTest, LettersInsideWordsDoNotMatch) {
    for (const char* query : {"o", "1", "e"}) {
        SCOPED_TRACE(query);
        const std::set<std::size_t> ours = Ids(query);
        const std::set<std::size_t> theirs = LibgeonamesIds(query);
        EXPECT_FALSE(ours.empty());
        EXPECT_TRUE(std::includes(theirs.begin(), theirs.end(), ours.begin(), ours.end()));
    }
    for (const PlaceMatch& match : Gazetteer().Match("o")) {
        const std::string name = Gazetteer().PlaceAt(match.id).name;
        EXPECT_NE(name, "San Pedro");
    }
}

TEST_F(GeonamesGazetteerTest, BiggestFirst) {
    const PlaceSearchResult result = FindPlaces(Gazetteer(), "san", 100);
    ASSERT_EQ(result.places.size(), 100u);
    EXPECT_GT(result.matchCount, 100u);
    EXPECT_TRUE(
        std::is_sorted(result.places.begin(), result.places.end(),
                       [](const Place& a, const Place& b) { return a.population > b.population; }));
    // Every place shown is at least as big as any match left out.
    std::uint32_t biggestLeftOut = 0;
    std::vector<PlaceMatch> matches = Gazetteer().Match("san");
    std::sort(matches.begin(), matches.end(),
              [](const PlaceMatch& a, const PlaceMatch& b) { return a.population > b.population; });
    biggestLeftOut = matches[100].population;
    EXPECT_GE(result.places.back().population, biggestLeftOut);
}

TEST_F(GeonamesGazetteerTest, PastedAndBrokenTextIsSearchedSafely) {
    // Invalid UTF-8 and a NUL separate words like punctuation does.
    EXPECT_EQ(Biggest(std::string("\xff\xfeParis", 7)).name, "Paris");
    EXPECT_EQ(Biggest(std::string("\0Paris", 6)).name, "Paris");
    EXPECT_EQ(Biggest(std::string("Paris\xc3", 6)).name, "Paris");

    // Long pasted texts: more words than any name, and one endless word.
    std::string words;
    for (int i = 0; i < 20000; ++i)
        words += "Paris ";
    EXPECT_TRUE(Gazetteer().Match(words).empty());
    EXPECT_TRUE(Gazetteer().Match(std::string(200000, 'a')).empty());
    // A long pasted text that begins with a place finds nothing either: the
    // whole text is the query.
    EXPECT_TRUE(Gazetteer().Match("Paris " + std::string(100000, 'x')).empty());
    // And the gazetteer still answers afterwards.
    EXPECT_EQ(Biggest("Paris").name, "Paris");
}

TEST_F(GeonamesGazetteerTest, AnIdOutsideTheGazetteerGivesNoPlace) {
    EXPECT_GT(Gazetteer().Size(), 20000u);
    EXPECT_EQ(Gazetteer().PlaceAt(Gazetteer().Size()), Place{});
}

} // namespace
} // namespace horolux::places
