// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places table every program carries, read back: what people type finds
// the place they mean (the shared rows of place_queries.tsv), folded alike
// both ways, closest names first; and its zones.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "core/error.h"
#include "places/place_search.h"
#include "places/place_table.h"
#include "tests/support/place_queries.h"

namespace horolux::places {
namespace {

std::string TableBytes() {
    std::ifstream file(HOROLUX_PLACE_TABLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const PlaceTable& Table() {
    static const PlaceTable table = ReadPlaceTable(TableBytes());
    return table;
}

std::string Line(const Place& place) {
    std::string line = place.name;
    for (const std::string* part : {&place.region, &place.country})
        if (!part->empty())
            line += ", " + *part;
    return line;
}

TEST(PlaceTable, EachSharedQueryFindsItsPlaceFirst) {
    const auto rows = horolux::testing::ReadPlaceQueries(HOROLUX_PLACE_QUERIES);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const PlaceSearchResult found = FindPlaces(Table().places, row.query, 1);
        if (row.place.empty()) {
            EXPECT_TRUE(found.places.empty()) << row.query;
            continue;
        }
        ASSERT_FALSE(found.places.empty()) << row.query;
        EXPECT_EQ(Line(found.places.front()), row.place) << row.query;
        EXPECT_EQ(found.places.front().matchedName, row.matchedName) << row.query;
    }
}

// Case, accents and punctuation count for nothing, whichever side has them.
TEST(PlaceTable, FoldsNamesAndQueriesAlike) {
    const TableGazetteer& places = Table().places;
    const std::pair<const char*, const char*> same[] = {
        {"Zürich", "zurich"},         {"ZÜRICH", "Zurich"},
        {"Zu\u0308rich", "Zurich"},   {"Noril'sk", "Norilsk"},
        {"Noril\u2019sk", "NORILSK"}, {"Kraków", "krakow"},
        {"St. John's", "st johns"},   {"Aix-en-Provence", "aix en provence"},
        {"Malmö", "Malmo"},           {"Łódź", "Lodz"},
        {"Straße", "strasse"},        {"  New   York  ", "new york"}};
    for (const auto& [a, b] : same)
        EXPECT_EQ(places.Fold(a), places.Fold(b)) << a << " / " << b;
    EXPECT_EQ(places.Fold("St. John's"), "st johns");
    // Saint is not St.: only the data's own other names join them.
    EXPECT_NE(places.Fold("Saint John"), places.Fold("St. John"));
    // Broken UTF-8 separates words and matches nothing by itself.
    EXPECT_EQ(places.Fold("Pa\xffris"), "pa ris");
    EXPECT_TRUE(places.Match("\xff\xfe").empty());
    EXPECT_TRUE(places.Match(" ,.;").empty());
    EXPECT_TRUE(places.Match(std::string(200000, 'a')).empty());
}

// The table carries every name already folded (the reader folds ASCII names
// itself): each must be what folding the name here gives, or a query would
// miss a name it matches.
TEST(PlaceTable, CarriesEachNameFoldedAsTheReaderFolds) {
    const TableGazetteer& places = Table().places;
    ASSERT_GT(places.NameCount(), places.Size());
    for (std::size_t id = 0; id < places.NameCount(); ++id) {
        const Place place = places.PlaceAt(id);
        const std::string& name = place.matchedName.empty() ? place.name : place.matchedName;
        ASSERT_EQ(places.KeyAt(id), places.Fold(name)) << id << ": " << name;
    }
}

// Going over the places in the table's order meets each once, as its own
// name finds it: the same places the names lead to, none twice, none left out.
TEST(PlaceTable, GivesEachPlaceOnceInTheTablesOrder) {
    const TableGazetteer& places = Table().places;
    std::vector<Place> byOwnName;
    for (std::size_t id = 0; id < places.NameCount(); ++id) {
        Place place = places.PlaceAt(id);
        if (place.matchedName.empty())
            byOwnName.push_back(std::move(place));
    }
    ASSERT_EQ(byOwnName.size(), places.Size());
    for (std::size_t index = 0; index < places.Size(); ++index)
        ASSERT_EQ(places.PlaceInOrder(index), byOwnName[index]) << index;
    EXPECT_EQ(places.PlaceInOrder(places.Size()), Place{});
}

// Places whose name equals the query, then those a name begins with, then a
// later word; within each, the biggest first.
TEST(PlaceTable, ClosestNamesFirstThenBiggest) {
    for (const char* query : {"York", "Pau", "San", "Saint", "Paris", "al"}) {
        const PlaceSearchResult found = FindPlaces(Table().places, query, 100);
        ASSERT_FALSE(found.places.empty()) << query;
        const std::string folded = Table().places.Fold(query);
        const auto closeness = [&](const Place& place) {
            int best = 3;
            for (const std::string* name : {&place.name, &place.matchedName}) {
                const std::string key = Table().places.Fold(*name);
                if (key == folded)
                    best = std::min(best, 0);
                else if (key.rfind(folded, 0) == 0)
                    best = std::min(best, 1);
                else if (key.find(" " + folded) != std::string::npos)
                    best = std::min(best, 2);
            }
            return best;
        };
        for (std::size_t i = 0; i + 1 < found.places.size(); ++i) {
            const Place& a = found.places[i];
            const Place& b = found.places[i + 1];
            ASSERT_LT(closeness(a), 3) << query << ": " << a.name;
            EXPECT_TRUE(closeness(a) < closeness(b) ||
                        (closeness(a) == closeness(b) && a.population >= b.population))
                << query << ": " << a.name << " before " << b.name;
        }
    }
}

// "Name, Region" and "Name, Country" narrow the places; a beginning is enough.
TEST(PlaceTable, RegionAndCountryNarrowAName) {
    for (const char* query : {"Portland, Maine", "Portland, Mai", "Portland, Maine, United States",
                              "Portland, Oregon", "Paris, Tex", "Pau, France"}) {
        const PlaceSearchResult found = FindPlaces(Table().places, query, 1000);
        ASSERT_FALSE(found.places.empty()) << query;
        const std::string name = Table().places.Fold(
            std::string_view(query).substr(0, std::string_view(query).find(',')));
        for (const Place& place : found.places) {
            const std::string where = Table().places.Fold(place.region + " " + place.country);
            const std::string qualifier = Table().places.Fold(
                std::string_view(query).substr(std::string_view(query).find(',') + 1));
            const std::string first = qualifier.substr(0, qualifier.find(' '));
            EXPECT_TRUE(where.rfind(first, 0) == 0 || where.find(" " + first) != std::string::npos)
                << query << ": " << Line(place);
        }
        EXPECT_LT(found.matchCount, FindPlaces(Table().places, name, 1000).matchCount) << query;
    }
    EXPECT_TRUE(FindPlaces(Table().places, "Portland, Atlantis", 10).places.empty());
    // A comma with nothing after it narrows nothing yet.
    EXPECT_EQ(FindPlaces(Table().places, "Portland,", 10).matchCount,
              FindPlaces(Table().places, "Portland", 10).matchCount);
}

TEST(PlaceTable, KnowsEveryZoneAPlaceNames) {
    ASSERT_GT(Table().places.Size(), 100000u);
    for (std::size_t id = 0; id < Table().places.NameCount(); id += 7) {
        const std::string zone = Table().places.PlaceAt(id).timeZone;
        ASSERT_FALSE(Table().zones.OffsetsInYear(zone, 2026).empty()) << zone;
    }
    EXPECT_TRUE(Table().zones.OffsetsInYear("Mars/Olympus_Mons", 2026).empty());
    EXPECT_FALSE(Table().zones.OffsetAtLocalNoon("", {2026, 6, 21}).has_value());
    EXPECT_EQ(Table().places.PlaceAt(Table().places.NameCount()), Place{});
}

TEST(PlaceTable, ADamagedTableIsRefused) {
    const std::string bytes = TableBytes();
    EXPECT_THROW(ReadPlaceTable(""), HoroluxError);
    EXPECT_THROW(ReadPlaceTable("HLXPLACE"), HoroluxError);
    EXPECT_THROW(ReadPlaceTable(bytes.substr(0, bytes.size() / 2)), HoroluxError);
    EXPECT_THROW(ReadPlaceTable(bytes.substr(0, bytes.size() - 1)), HoroluxError);
    EXPECT_THROW(ReadPlaceTable(bytes + "x"), HoroluxError);
    std::string wrongVersion = bytes;
    wrongVersion[8] = 9;
    EXPECT_THROW(ReadPlaceTable(wrongVersion), HoroluxError);
}

TEST(ZoneRuleTest, ReadsTheRulesTzdataWrites) {
    const auto paris = TableZoneOffsets::ParseRule("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(paris);
    EXPECT_EQ(paris->standard, 3600);
    EXPECT_EQ(paris->daylightOffset, 7200);
    EXPECT_EQ(paris->start.month, 3);
    EXPECT_EQ(paris->start.week, 5);
    EXPECT_EQ(paris->end.seconds, 3 * 3600);
    const auto nuuk = TableZoneOffsets::ParseRule("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
    ASSERT_TRUE(nuuk);
    EXPECT_EQ(nuuk->standard, -7200);
    EXPECT_EQ(nuuk->start.seconds, -3600);
    const auto kathmandu = TableZoneOffsets::ParseRule("<+0545>-5:45");
    ASSERT_TRUE(kathmandu);
    EXPECT_EQ(kathmandu->standard, 5 * 3600 + 45 * 60);
    EXPECT_FALSE(kathmandu->daylight);
    const auto lordHowe = TableZoneOffsets::ParseRule("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
    ASSERT_TRUE(lordHowe);
    EXPECT_EQ(lordHowe->daylightOffset - lordHowe->standard, 1800);
    for (const char* broken : {"", "C", "CET", "CET-1CEST", "CET-1CEST,M13.5.0,M10.5.0",
                               "CET-1CEST,M3.5.0", "<+01", "CET-1CEST,M3.5.0,M10.5.0/3x"})
        EXPECT_FALSE(TableZoneOffsets::ParseRule(broken)) << broken;
}

} // namespace
} // namespace horolux::places
