// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places table Horolux.exe carries, read back and held against the
// libgeonames and GLib it was written from: the same places in the same
// order, and the same places found for the same query.
#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "core/error.h"
#include "places/geonames_gazetteer.h"
#include "places/place_search.h"
#include "places/place_table.h"

namespace horolux::places {
namespace {

std::string TableBytes() {
    std::ifstream file(HOROLUX_PLACE_TABLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class PlaceTableTest : public ::testing::Test {
protected:
    static const PlaceTable& Table() {
        static const PlaceTable table = ReadPlaceTable(TableBytes());
        return table;
    }
    static const GeonamesGazetteer& Geonames() {
        static const GeonamesGazetteer gazetteer;
        return gazetteer;
    }
    static std::set<std::size_t> Ids(const Gazetteer& gazetteer, std::string_view query) {
        std::set<std::size_t> ids;
        for (const PlaceMatch& match : gazetteer.Match(query))
            ids.insert(match.id);
        return ids;
    }
    // GLib's words of a text, as the Linux program folds a query.
    static std::vector<std::string> GlibWords(const std::string& text) {
        std::unique_ptr<char, decltype(&g_free)> valid(
            g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
        std::unique_ptr<char*, decltype(&g_strfreev)> words(
            g_str_tokenize_and_fold(valid.get(), nullptr, nullptr), g_strfreev);
        std::vector<std::string> result;
        for (char** word = words.get(); word && *word; ++word)
            result.emplace_back(*word);
        return result;
    }
};

TEST_F(PlaceTableTest, HoldsEveryPlaceOfLibgeonamesInItsOrder) {
    ASSERT_GT(Geonames().Size(), 20000u);
    ASSERT_EQ(Table().places.Size(), Geonames().Size());
    for (std::size_t id = 0; id < Geonames().Size(); ++id)
        ASSERT_EQ(Table().places.PlaceAt(id), Geonames().PlaceAt(id)) << "place " << id;
}

TEST_F(PlaceTableTest, FindsWhatLibgeonamesFinds) {
    for (const char* query :
         {"Paris",    "paris",    "new yo",     "york new",  "Tromso",  "Tromsø",   "TROMSØ",
          "Zürich",   "zurich",   "Sao Paulo",  "São",       "münchen", "Straße",   "STRASSE",
          "İstanbul", "istanbul", "Москва",     "北京",      "Ho Chi",  "st. john", "Saint-Denis",
          "o",        "1",        "ｐａｒｉｓ", "Œ",         "ǅ",       "Ελλάδα",   "Αθήνα",
          "Kraków",   "Łódź",     "lodz",       "Reykjavík", "Nuuk"}) {
        EXPECT_EQ(Ids(Table().places, query), Ids(Geonames(), query)) << query;
    }
}

TEST_F(PlaceTableTest, FindsNothingWhereLibgeonamesFindsNothing) {
    for (const std::string& query : {std::string(), std::string("  ,.;"), std::string("\xff\xfe"),
                                     std::string("par\0is", 6), std::string("zzzzqqq")}) {
        EXPECT_EQ(Ids(Table().places, query), Ids(Geonames(), query));
    }
    // A long pasted text is searched safely.
    EXPECT_TRUE(Table().places.Match(std::string(100000, 'a')).empty());
}

// Every single character of Unicode is cut and folded as GLib does it, so a
// query in any script asks for the same words.
TEST_F(PlaceTableTest, FoldsEveryCharacterAsGlibDoes) {
    std::size_t differing = 0;
    for (char32_t code = 1; code < 0x110000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        char buffer[8] = {};
        const gint length = g_unichar_to_utf8(code, buffer);
        // Alone: GLib composes a letter and a following accent, which this
        // table does not.
        const std::string text = std::string(buffer, static_cast<std::size_t>(length));
        if (Table().places.QueryWords(text) != GlibWords(text)) {
            ++differing;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code);
            if (differing > 10)
                break;
        }
    }
}

TEST_F(PlaceTableTest, BiggestPlacesComeFirstAsOnLinux) {
    for (const char* query : {"San", "Santa", "New", "al", "ber"}) {
        const PlaceSearchResult table = FindPlaces(Table().places, query, 100);
        const PlaceSearchResult linux = FindPlaces(Geonames(), query, 100);
        EXPECT_EQ(table.matchCount, linux.matchCount) << query;
        EXPECT_EQ(table.places, linux.places) << query;
    }
}

TEST_F(PlaceTableTest, KnowsEveryZoneAPlaceNames) {
    for (std::size_t id = 0; id < Table().places.Size(); ++id) {
        const std::string zone = Table().places.PlaceAt(id).timeZone;
        ASSERT_FALSE(Table().zones.OffsetsInYear(zone, 2026).empty()) << zone;
    }
    EXPECT_TRUE(Table().zones.OffsetsInYear("Mars/Olympus_Mons", 2026).empty());
    EXPECT_FALSE(Table().zones.OffsetAtLocalNoon("", {2026, 6, 21}).has_value());
}

TEST_F(PlaceTableTest, ADamagedTableIsRefused) {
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
