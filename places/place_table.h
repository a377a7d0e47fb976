// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places and time zones every Horolux program carries inside itself: a
// table written at build time by make_place_table.py from GeoNames'
// cities1000 and tzdata, so that Linux, Windows and the browser find the same
// places and fill in the same zone and daylight saving.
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
#include "places/zone_offsets.h"

namespace horolux::places {

// Finds places as people type their names. A text is folded one code point
// at a time by the table's rules (case, accents and punctuation dropped,
// apostrophes dropped inside words), the same rules the table's writer
// folds with. A query "Name, Region, Country" narrows the places to those
// whose region or country begins with each part after the first.
// Closeness: 0 when a name equals the query, 1 when it begins with it, 2 when
// one of its later words does. Each place is matched once, by its closest
// name (its own name before another of the same closeness); the match's id
// tells which name that was, so the place built from it can say so.
class TableGazetteer final : public Gazetteer {
public:
    std::vector<PlaceMatch> Match(std::string_view query) const override;
    Place PlaceAt(std::size_t id) const override;
    std::size_t Size() const { return entries_.size(); }
    // The place at that index of the table's order (0 to Size() - 1), as
    // found by its own name: for going over every place once, where PlaceAt
    // goes over every name.
    Place PlaceInOrder(std::size_t index) const;
    // Every name, the places' own and their other names.
    std::size_t NameCount() const { return keyPlace_.size(); }

    // A text as the search sees it: folded words, one space between them.
    std::string Fold(std::string_view text) const;
    // The folded form of a name (an id of Match()), as the table carries it.
    std::string_view KeyAt(std::size_t id) const;

private:
    friend class PlaceTableReader;

    struct Entry {
        std::uint32_t name = 0; // into text_
        std::uint8_t nameLength = 0;
        std::uint16_t area = 0;    // into areas_
        std::int32_t latitude = 0; // 1e-5 degrees
        std::int32_t longitude = 0;
        std::uint32_t population = 0;
    };
    struct Area {
        std::uint16_t region = 0; // into strings_
        std::uint16_t country = 0;
        std::uint16_t zone = 0;
        std::string regionKey; // folded
        std::string countryKey;
    };
    struct FoldRule {
        char32_t code = 0;
        std::string folded;
    };

    // Folds text into out, which has room for FoldedRoom(text.size()) bytes;
    // returns the end of what it wrote. Names and queries fold here alike.
    char* FoldInto(std::string_view text, char* out) const;
    std::size_t FoldedRoom(std::size_t textSize) const { return textSize * maxFoldBytes_ + 1; }
    // The name at text_[textStart, +length] of a place, and its folded form
    // (folded in scratch, of FoldedRoom(length) bytes at least).
    void AddKey(std::uint32_t place, std::size_t textStart, std::size_t length,
                std::string& scratch);
    void IndexKeys();
    bool InArea(const Area& area, const std::vector<std::string>& qualifiers) const;
    Place PlaceOf(const Entry& entry) const;

    std::vector<std::string> strings_; // regions, countries, zones
    std::vector<Area> areas_;
    std::vector<Entry> entries_;  // in the table's order
    std::string text_;            // names as written
    std::vector<FoldRule> folds_; // by code
    char asciiFolds_[128] = {};   // what an ASCII character becomes; 0: nothing
    // For code points below DenseFoldEnd (nearly all a Latin name has), the
    // index of their rule in folds_ plus one; 0 when they stand for themselves.
    static constexpr char32_t DenseFoldEnd = 0x3000;
    std::vector<std::uint16_t> denseFolds_;
    std::size_t maxFoldBytes_ = 4; // the most bytes one input byte folds to
    // Every name folded, each after a '\n', in the places' order; for each,
    // where it starts in keys_, its place, and where it stands in text_.
    std::string keys_;
    std::vector<std::uint32_t> keyStart_;
    std::vector<std::uint32_t> keyPlace_;
    std::vector<std::uint32_t> keyText_;
    std::vector<std::uint8_t> keyLength_;
    std::vector<std::uint32_t> wordStarts_; // into keys_, ascending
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
