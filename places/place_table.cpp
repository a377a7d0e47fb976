// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place_table.h"

#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/error.h"
#include "places/name_words.h"

namespace horolux::places {
namespace {

constexpr std::string_view Magic = "HLXPLACE";
constexpr std::uint32_t Version = 1;
constexpr double CoordinateScale = 100000.0;
constexpr std::int64_t SecondsPerDay = 86400;

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The year of a day counted from 1970-01-01.
std::int64_t YearOfDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The local day (days from 1970-01-01) a rule names in a year.
std::int64_t RuleDay(const TableZoneOffsets::DayRule& rule, std::int64_t year) {
    using Kind = TableZoneOffsets::DayRule::Kind;
    switch (rule.kind) {
    case Kind::JulianNoLeap: {
        // 1 to 365; February 29 is never counted.
        std::int64_t days = DaysFromCivil(year, 1, 1) + rule.day - 1;
        if (IsLeapYear(static_cast<int>(year)) && rule.day >= 60)
            ++days;
        return days;
    }
    case Kind::DayOfYear:
        return DaysFromCivil(year, 1, 1) + rule.day;
    case Kind::MonthWeekDay:
        break;
    }
    const std::int64_t first = DaysFromCivil(year, rule.month, 1);
    const int firstWeekday = static_cast<int>(((first % 7) + 11) % 7); // 1970-01-01 was a Thursday
    std::int64_t day =
        first + (rule.weekday - firstWeekday + 7) % 7 + std::int64_t{7} * (rule.week - 1);
    const std::int64_t nextMonth =
        rule.month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, rule.month + 1, 1);
    while (day >= nextMonth) // week 5 is the last such weekday
        day -= 7;
    return day;
}

// The universal times a rule's daylight saving starts and ends in a year.
std::pair<std::int64_t, std::int64_t> RuleChanges(const TableZoneOffsets::Rule& rule,
                                                  std::int64_t year) {
    const std::int64_t start =
        RuleDay(rule.start, year) * SecondsPerDay + rule.start.seconds - rule.standard;
    const std::int64_t end =
        RuleDay(rule.end, year) * SecondsPerDay + rule.end.seconds - rule.daylightOffset;
    return {start, end};
}

int RuleOffsetAt(const TableZoneOffsets::Rule& rule, std::int64_t utc) {
    if (!rule.daylight)
        return rule.standard;
    const std::int64_t year = YearOfDays(FloorDiv(utc + rule.standard, SecondsPerDay));
    const auto [start, end] = RuleChanges(rule, year);
    const bool inDaylight =
        start < end ? (utc >= start && utc < end) : !(utc >= end && utc < start);
    return inDaylight ? rule.daylightOffset : rule.standard;
}

// A reader of the table's little-endian fields; a table that ends early is
// no table.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    template <typename T> T Take() {
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, Skip(sizeof(T)).data(), sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = sizeof(T); i-- > 0;)
            value = (value << 8) | raw[i];
        T result;
        if constexpr (sizeof(T) == 8) {
            std::memcpy(&result, &value, sizeof(T));
        } else {
            const auto narrow = static_cast<std::uint32_t>(value);
            if constexpr (sizeof(T) == 4) {
                std::memcpy(&result, &narrow, sizeof(T));
            } else if constexpr (sizeof(T) == 2) {
                const auto half = static_cast<std::uint16_t>(narrow);
                std::memcpy(&result, &half, sizeof(T));
            } else {
                const auto byte = static_cast<std::uint8_t>(narrow);
                std::memcpy(&result, &byte, sizeof(T));
            }
        }
        return result;
    }

    std::string_view Text() { return Skip(Take<std::uint16_t>()); }

    std::string_view Skip(std::size_t count) {
        if (count > bytes_.size())
            throw HoroluxError("The places table is damaged");
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    // A count of records of at least minimumSize bytes each, checked against
    // what is left, so that a damaged count cannot ask for gigabytes.
    std::uint32_t Count(std::size_t minimumSize) {
        const auto count = Take<std::uint32_t>();
        if (count > bytes_.size() / std::max<std::size_t>(minimumSize, 1))
            throw HoroluxError("The places table is damaged");
        return count;
    }

    bool AtEnd() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The next code point of UTF-8 text, or nullopt for a byte that begins no
// valid sequence (GLib makes it U+FFFD, which separates words; so does this).
std::optional<char32_t> NextCode(std::string_view text, std::size_t& at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t code = 0;
    if (byte < 0x80) {
        ++at;
        return byte;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
        length = 2;
        code = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        length = 3;
        code = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        length = 4;
        code = byte & 0x07;
    } else {
        ++at;
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return std::nullopt;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

// A run of decimal digits (at most four are taken).
std::optional<int> ParseNumber(std::string_view& text) {
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    int value = 0;
    while (!text.empty() && text[0] >= '0' && text[0] <= '9' && value < 1000) {
        value = value * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return value;
}

// A TZ string's offset: [+-]hh[:mm[:ss]], west of Greenwich positive. Returns
// seconds east, as the rest of the program counts.
std::optional<int> ParseClock(std::string_view& text, int maxHours) {
    int sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    int parts[3] = {0, 0, 0};
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (text.empty() || text[0] != ':')
                break;
            text.remove_prefix(1);
        }
        const std::optional<int> value = ParseNumber(text);
        if (!value)
            return std::nullopt;
        parts[part] = *value;
    }
    if (parts[0] > maxHours || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

bool SkipZoneName(std::string_view& text) {
    if (!text.empty() && text[0] == '<') {
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos)
            return false;
        text.remove_prefix(end + 1);
        return true;
    }
    std::size_t length = 0;
    while (length < text.size() && ((text[length] >= 'A' && text[length] <= 'Z') ||
                                    (text[length] >= 'a' && text[length] <= 'z')))
        ++length;
    text.remove_prefix(length);
    return length >= 3;
}

std::optional<TableZoneOffsets::DayRule> ParseDayRule(std::string_view& text) {
    using Kind = TableZoneOffsets::DayRule::Kind;
    TableZoneOffsets::DayRule rule;
    if (!text.empty() && text[0] == 'M') {
        text.remove_prefix(1);
        const auto month = ParseNumber(text);
        if (!month || text.empty() || text[0] != '.')
            return std::nullopt;
        text.remove_prefix(1);
        const auto week = ParseNumber(text);
        if (!week || text.empty() || text[0] != '.')
            return std::nullopt;
        text.remove_prefix(1);
        const auto weekday = ParseNumber(text);
        if (!weekday || *month < 1 || *month > 12 || *week < 1 || *week > 5 || *weekday > 6)
            return std::nullopt;
        rule.kind = Kind::MonthWeekDay;
        rule.month = *month;
        rule.week = *week;
        rule.weekday = *weekday;
    } else if (!text.empty() && text[0] == 'J') {
        text.remove_prefix(1);
        const auto day = ParseNumber(text);
        if (!day || *day < 1 || *day > 365)
            return std::nullopt;
        rule.kind = Kind::JulianNoLeap;
        rule.day = *day;
    } else {
        const auto day = ParseNumber(text);
        if (!day || *day > 365)
            return std::nullopt;
        rule.kind = Kind::DayOfYear;
        rule.day = *day;
    }
    if (!text.empty() && text[0] == '/') {
        text.remove_prefix(1);
        // Positive hours run west in the zone's offset but forwards in a
        // change's time; RFC 8536 allows -167 to 167 hours.
        const auto seconds = ParseClock(text, 167);
        if (!seconds)
            return std::nullopt;
        rule.seconds = *seconds;
    }
    return rule;
}

} // namespace

std::optional<TableZoneOffsets::Rule> TableZoneOffsets::ParseRule(std::string_view text) {
    Rule rule;
    if (!SkipZoneName(text))
        return std::nullopt;
    const auto standard = ParseClock(text, 24);
    if (!standard)
        return std::nullopt;
    rule.standard = -*standard;
    if (text.empty())
        return rule;
    if (!SkipZoneName(text))
        return std::nullopt;
    rule.daylight = true;
    rule.daylightOffset = rule.standard + 3600;
    if (!text.empty() && text[0] != ',') {
        const auto daylight = ParseClock(text, 24);
        if (!daylight)
            return std::nullopt;
        rule.daylightOffset = -*daylight;
    }
    if (text.empty() || text[0] != ',')
        return std::nullopt; // no rule given: tzdata always gives one
    text.remove_prefix(1);
    const auto start = ParseDayRule(text);
    if (!start || text.empty() || text[0] != ',')
        return std::nullopt;
    text.remove_prefix(1);
    const auto end = ParseDayRule(text);
    if (!end || !text.empty())
        return std::nullopt;
    rule.start = *start;
    rule.end = *end;
    return rule;
}

class PlaceTableReader {
public:
    static PlaceTable Read(std::string_view data) {
        Bytes bytes(data);
        if (bytes.Skip(Magic.size()) != Magic || bytes.Take<std::uint32_t>() != Version)
            throw HoroluxError("The places table is damaged");
        PlaceTable table;
        ReadPlaces(bytes, table.places);
        ReadFolding(bytes, table.places);
        ReadZones(bytes, table.zones);
        if (!bytes.AtEnd())
            throw HoroluxError("The places table is damaged");
        return table;
    }

private:
    static void ReadPlaces(Bytes& bytes, TableGazetteer& places) {
        const std::uint32_t stringCount = bytes.Count(2);
        places.strings_.reserve(stringCount);
        for (std::uint32_t i = 0; i < stringCount; ++i)
            places.strings_.emplace_back(bytes.Text());
        const std::uint32_t count = bytes.Count(26);
        places.entries_.reserve(count);
        std::vector<std::string> asciiWords;
        for (std::uint32_t i = 0; i < count; ++i) {
            TableGazetteer::Entry entry;
            const std::string_view name = bytes.Text();
            entry.name = static_cast<std::uint32_t>(places.text_.size());
            entry.nameLength = static_cast<std::uint16_t>(name.size());
            places.text_.append(name);
            entry.region = bytes.Take<std::uint16_t>();
            entry.country = bytes.Take<std::uint16_t>();
            entry.zone = bytes.Take<std::uint16_t>();
            if (entry.region >= stringCount || entry.country >= stringCount ||
                entry.zone >= stringCount)
                throw HoroluxError("The places table is damaged");
            entry.latitude = bytes.Take<std::int32_t>();
            entry.longitude = bytes.Take<std::int32_t>();
            entry.population = bytes.Take<std::uint32_t>();
            entry.firstWord = static_cast<std::uint32_t>(places.words_.size());
            const auto wordCount = bytes.Take<std::uint16_t>();
            for (std::uint16_t w = 0; w < wordCount; ++w) {
                const std::string_view folded = bytes.Text();
                const std::string_view ascii = bytes.Text();
                AddWord(places, folded, ascii);
            }
            if (wordCount == 0 && AsciiWords(name, asciiWords))
                for (const std::string& word : asciiWords)
                    AddWord(places, word, {});
            entry.wordCount = static_cast<std::uint32_t>(places.words_.size()) - entry.firstWord;
            places.entries_.push_back(entry);
        }
    }

    static void AddWord(TableGazetteer& places, std::string_view folded, std::string_view ascii) {
        TableGazetteer::Word word;
        word.offset = static_cast<std::uint32_t>(places.text_.size());
        word.length = static_cast<std::uint16_t>(folded.size());
        word.asciiLength = static_cast<std::uint16_t>(ascii.size());
        places.text_.append(folded);
        places.text_.append(ascii);
        places.words_.push_back(word);
    }

    static void ReadFolding(Bytes& bytes, TableGazetteer& places) {
        const std::uint32_t rangeCount = bytes.Count(8);
        places.wordRanges_.reserve(rangeCount);
        for (std::uint32_t i = 0; i < rangeCount; ++i) {
            const auto first = static_cast<char32_t>(bytes.Take<std::uint32_t>());
            const auto end = static_cast<char32_t>(bytes.Take<std::uint32_t>());
            if (first >= end ||
                (!places.wordRanges_.empty() && places.wordRanges_.back().second > first))
                throw HoroluxError("The places table is damaged");
            places.wordRanges_.emplace_back(first, end);
        }
        const std::uint32_t foldCount = bytes.Count(6);
        places.folds_.reserve(foldCount);
        for (std::uint32_t i = 0; i < foldCount; ++i) {
            TableGazetteer::Fold fold;
            fold.code = static_cast<char32_t>(bytes.Take<std::uint32_t>());
            fold.folded = std::string(bytes.Text());
            if (!places.folds_.empty() && places.folds_.back().code >= fold.code)
                throw HoroluxError("The places table is damaged");
            places.folds_.push_back(std::move(fold));
        }
    }

    static void ReadZones(Bytes& bytes, TableZoneOffsets& zones) {
        const std::uint32_t count = bytes.Count(10);
        zones.zones_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            TableZoneOffsets::Zone zone;
            zone.name = std::string(bytes.Text());
            const auto typeCount = bytes.Take<std::uint16_t>();
            if (typeCount == 0)
                throw HoroluxError("The places table is damaged");
            for (std::uint16_t t = 0; t < typeCount; ++t)
                zone.offsets.push_back(bytes.Take<std::int32_t>());
            const std::uint32_t transitions = bytes.Count(9);
            zone.times.reserve(transitions);
            for (std::uint32_t t = 0; t < transitions; ++t)
                zone.times.push_back(bytes.Take<std::int64_t>());
            for (std::uint32_t t = 0; t < transitions; ++t) {
                zone.types.push_back(bytes.Take<std::uint8_t>());
                if (zone.types.back() >= typeCount)
                    throw HoroluxError("The places table is damaged");
            }
            if (!std::is_sorted(zone.times.begin(), zone.times.end()) ||
                (!zones.zones_.empty() && zones.zones_.back().name >= zone.name))
                throw HoroluxError("The places table is damaged");
            zone.rule = TableZoneOffsets::ParseRule(bytes.Text());
            zones.zones_.push_back(std::move(zone));
        }
    }
};

PlaceTable ReadPlaceTable(std::string_view bytes) {
    return PlaceTableReader::Read(bytes);
}

bool TableGazetteer::InWord(char32_t code) const {
    const auto after =
        std::upper_bound(wordRanges_.begin(), wordRanges_.end(), code,
                         [](char32_t value, const std::pair<char32_t, char32_t>& range) {
                             return value < range.first;
                         });
    return after != wordRanges_.begin() && code < std::prev(after)->second;
}

std::vector<std::string> TableGazetteer::QueryWords(std::string_view query) const {
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t at = 0; at < query.size();) {
        const std::optional<char32_t> code = NextCode(query, at);
        if (!code || !InWord(*code)) {
            endWord();
            continue;
        }
        const auto fold =
            std::lower_bound(folds_.begin(), folds_.end(), *code,
                             [](const Fold& entry, char32_t value) { return entry.code < value; });
        if (fold != folds_.end() && fold->code == *code)
            word += fold->folded;
        else
            AppendUtf8(word, *code);
    }
    endWord();
    return words;
}

bool TableGazetteer::Matches(const Entry& entry, const std::vector<std::string>& queryWords) const {
    return NameMatches(text_, std::span(words_).subspan(entry.firstWord, entry.wordCount),
                       queryWords);
}

std::vector<PlaceMatch> TableGazetteer::Match(std::string_view query) const {
    const std::vector<std::string> queryWords = QueryWords(query);
    if (queryWords.empty())
        return {};
    std::vector<PlaceMatch> matches;
    for (std::size_t id = 0; id < entries_.size(); ++id)
        if (Matches(entries_[id], queryWords))
            matches.push_back(PlaceMatch{id, entries_[id].population});
    return matches;
}

Place TableGazetteer::PlaceAt(std::size_t id) const {
    Place place;
    if (id >= entries_.size())
        return place;
    const Entry& entry = entries_[id];
    place.name = text_.substr(entry.name, entry.nameLength);
    place.region = strings_[entry.region];
    place.country = strings_[entry.country];
    place.timeZone = strings_[entry.zone];
    place.latitude = entry.latitude / CoordinateScale;
    place.longitude = entry.longitude / CoordinateScale;
    place.population = entry.population;
    return place;
}

const TableZoneOffsets::Zone* TableZoneOffsets::Find(const std::string& name) const {
    const auto found = std::lower_bound(
        zones_.begin(), zones_.end(), name,
        [](const Zone& zone, const std::string& value) { return zone.name < value; });
    return found != zones_.end() && found->name == name ? &*found : nullptr;
}

std::vector<std::string> TableZoneOffsets::Names() const {
    std::vector<std::string> names;
    names.reserve(zones_.size());
    for (const Zone& zone : zones_)
        names.push_back(zone.name);
    return names;
}

int TableZoneOffsets::OffsetAt(const Zone& zone, std::int64_t utc) {
    // Before the first transition, the zone's first type (its local mean
    // time, as tzdata's files define it); after the last, the rule.
    if (zone.times.empty() || utc < zone.times.front())
        return zone.times.empty() && zone.rule ? RuleOffsetAt(*zone.rule, utc)
                                               : zone.offsets.front();
    const auto after = std::upper_bound(zone.times.begin(), zone.times.end(), utc);
    if (after == zone.times.end() && zone.rule)
        return RuleOffsetAt(*zone.rule, utc);
    const auto index = static_cast<std::size_t>(after - zone.times.begin()) - 1;
    return zone.offsets[zone.types[index]];
}

std::vector<int> TableZoneOffsets::OffsetsInYear(const std::string& name, int year) const {
    const Zone* zone = Find(name);
    if (zone == nullptr || year < 1 || year > 9999)
        return {};
    const std::int64_t start = DaysFromCivil(year, 1, 1) * SecondsPerDay;
    const std::int64_t end = DaysFromCivil(year + 1, 1, 1) * SecondsPerDay;
    std::vector<int> offsets{OffsetAt(*zone, start),
                             OffsetAt(*zone, DaysFromCivil(year, 7, 1) * SecondsPerDay)};
    for (std::size_t i = 0; i < zone->times.size(); ++i)
        if (zone->times[i] >= start && zone->times[i] < end)
            offsets.push_back(zone->offsets[zone->types[i]]);
    if (zone->rule && zone->rule->daylight) {
        const std::int64_t last = zone->times.empty() ? INT64_MIN : zone->times.back();
        for (std::int64_t ruleYear = year - 1; ruleYear <= year + 1; ++ruleYear) {
            const auto [dstStart, dstEnd] = RuleChanges(*zone->rule, ruleYear);
            if (dstStart > last && dstStart >= start && dstStart < end)
                offsets.push_back(zone->rule->daylightOffset);
            if (dstEnd > last && dstEnd >= start && dstEnd < end)
                offsets.push_back(zone->rule->standard);
        }
    }
    return offsets;
}

std::optional<int> TableZoneOffsets::OffsetAtLocalNoon(const std::string& name,
                                                       const CivilDate& date) const {
    const Zone* zone = Find(name);
    if (zone == nullptr || date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > 31)
        return std::nullopt;
    const std::int64_t local =
        DaysFromCivil(date.year, date.month, date.day) * SecondsPerDay + SecondsPerDay / 2;
    // The offset that makes local noon: tried with the offsets a day either
    // side. Of two that both do (a repeated hour), the earlier instant's;
    // noon in a gap is read with the offset before it, as a clock that was
    // not put forward would show it.
    const int before = OffsetAt(*zone, local - SecondsPerDay);
    const int after = OffsetAt(*zone, local + SecondsPerDay);
    const bool beforeFits = OffsetAt(*zone, local - before) == before;
    const bool afterFits = OffsetAt(*zone, local - after) == after;
    if (beforeFits && afterFits)
        return std::max(before, after);
    if (beforeFits)
        return before;
    if (afterFits)
        return after;
    return OffsetAt(*zone, local - before);
}

} // namespace horolux::places
