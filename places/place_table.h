// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places and time zones a system without libgeonames and tzdata carries
// with the program (Horolux.exe has them as a resource): a table written at
// build time by make_place_table.py from the same libgeonames and tzdata the
// Linux program reads, so that both find the same places and fill in the
// same zone and daylight saving.
//
// The data are GeoNames' (geonames.org), under CC BY 4.0; whoever shows them
// credits GeoNames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "places/gazetteer.h"
#include "places/name_words.h"
#include "places/zone_offsets.h"

namespace horolux::places {

// Finds places as GeonamesGazetteer does, word for word: the names' words
// were folded by GLib when the table was written, and a query is folded by
// GLib's rules one character at a time (the table carries them). Unlike
// GLib, characters of a query are not composed first: a letter typed as a
// base and a combining accent does not find the composed letter.
class TableGazetteer final : public Gazetteer {
public:
    std::vector<PlaceMatch> Match(std::string_view query) const override;
    Place PlaceAt(std::size_t id) const override;
    std::size_t Size() const { return entries_.size(); }

    // The query's words, folded as GLib folds them.
    std::vector<std::string> QueryWords(std::string_view query) const;

private:
    friend class PlaceTableReader;

    struct Entry {
        std::uint32_t name = 0; // into text_
        std::uint16_t nameLength = 0;
        std::uint16_t region = 0; // into strings_
        std::uint16_t country = 0;
        std::uint16_t zone = 0;
        std::int32_t latitude = 0; // 1e-5 degrees
        std::int32_t longitude = 0;
        std::uint32_t population = 0;
        std::uint32_t firstWord = 0;
        std::uint32_t wordCount = 0;
    };
    using Word = NameWord;
    struct Fold {
        char32_t code = 0;
        std::string folded;
    };

    bool Matches(const Entry& entry, const std::vector<std::string>& queryWords) const;
    bool InWord(char32_t code) const;

    std::vector<std::string> strings_; // regions, countries, zones
    std::vector<Entry> entries_;       // by libgeonames' index
    std::vector<Word> words_;
    std::string text_;
    std::vector<std::pair<char32_t, char32_t>> wordRanges_; // [first, end), ascending
    std::vector<Fold> folds_;                               // by code
};

// The offsets of the IANA zones the places name, from the transitions of
// tzdata's files and, after the last of them, the rule for later years.
class TableZoneOffsets final : public ZoneOffsetSource {
public:
    std::vector<int> OffsetsInYear(const std::string& zone, int year) const override;
    std::optional<int> OffsetAtLocalNoon(const std::string& zone,
                                         const CivilDate& date) const override;

    std::size_t Size() const { return zones_.size(); }
    std::vector<std::string> Names() const;

    // A zone's rule for daylight saving in years after its transitions, as a
    // TZ string gives it ("CET-1CEST,M3.5.0,M10.5.0/3").
    struct DayRule {
        enum class Kind { MonthWeekDay, JulianNoLeap, DayOfYear } kind = Kind::MonthWeekDay;
        int month = 0, week = 0, weekday = 0, day = 0;
        int seconds = 7200; // local time of the change
    };
    struct Rule {
        int standard = 0; // offset, local minus universal, seconds
        bool daylight = false;
        int daylightOffset = 0;
        DayRule start, end;
    };
    // nullopt when the text is not such a rule (or one this reader does not
    // know, which makes later years keep the last transition's offset).
    static std::optional<Rule> ParseRule(std::string_view text);

private:
    friend class PlaceTableReader;

    struct Zone {
        std::string name;
        std::vector<int> offsets;
        std::vector<std::int64_t> times; // transitions, universal seconds
        std::vector<std::uint8_t> types; // into offsets, by transition
        std::optional<Rule> rule;
    };

    const Zone* Find(const std::string& name) const;
    static int OffsetAt(const Zone& zone, std::int64_t utc);

    std::vector<Zone> zones_; // by name
};

struct PlaceTable {
    TableGazetteer places;
    TableZoneOffsets zones;
};

// Reads a table make_place_table.py wrote. Throws HoroluxError when the bytes
// are not such a table; nothing in the result refers to the bytes.
PlaceTable ReadPlaceTable(std::string_view bytes);

} // namespace horolux::places
