// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/place_table.h"

#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/error.h"

namespace horolux::places {
namespace {

constexpr std::string_view Magic = "HLXPLACE";
constexpr std::uint32_t Version = 7;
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

    // Seven bits a byte, the lowest first; the top bit says more follow.
    std::uint64_t VarUint64() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(Skip(1)[0]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                return value;
        }
        throw HoroluxError("The places table is damaged");
    }

    std::uint32_t VarUint() {
        const std::uint64_t value = VarUint64();
        if (value > 0xFFFFFFFF)
            throw HoroluxError("The places table is damaged");
        return static_cast<std::uint32_t>(value);
    }

    // Signed numbers zigzag: 0, -1, 1, -2... as 0, 1, 2, 3...
    std::int64_t VarInt64() {
        const std::uint64_t zigzag = VarUint64();
        return static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
    }

    std::int32_t VarInt() {
        const std::int64_t value = VarInt64();
        if (value < INT32_MIN || value > INT32_MAX)
            throw HoroluxError("The places table is damaged");
        return static_cast<std::int32_t>(value);
    }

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
    std::size_t Left() const { return bytes_.size(); }

private:
    std::string_view bytes_;
};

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
        ReadFolding(bytes, table.places);
        ReadPlaces(bytes, table.places);
        table.places.IndexKeys();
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
        const std::uint32_t areaCount = bytes.Count(6);
        places.areas_.reserve(areaCount);
        for (std::uint32_t i = 0; i < areaCount; ++i) {
            TableGazetteer::Area area;
            area.region = StringIndex(bytes, stringCount);
            area.country = StringIndex(bytes, stringCount);
            area.zone = StringIndex(bytes, stringCount);
            places.areas_.push_back(std::move(area));
        }
        const std::uint32_t count = bytes.Count(7);
        places.entries_.reserve(count);
        std::vector<std::uint8_t> otherCounts;
        otherCounts.reserve(count);
        std::size_t nameCount = 0;
        std::int32_t latitude = 0;
        std::int32_t longitude = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            TableGazetteer::Entry entry;
            const std::uint32_t area = bytes.VarUint();
            if (area >= areaCount)
                throw HoroluxError("The places table is damaged");
            entry.area = static_cast<std::uint16_t>(area);
            // Unsigned sums: a damaged difference wraps instead of overflowing.
            latitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(latitude) +
                                                 static_cast<std::uint32_t>(bytes.VarInt()));
            longitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(longitude) +
                                                  static_cast<std::uint32_t>(bytes.VarInt()));
            entry.latitude = latitude;
            entry.longitude = longitude;
            entry.population = bytes.VarUint();
            const std::uint32_t others = bytes.VarUint();
            if (others > 0xFF)
                throw HoroluxError("The places table is damaged");
            otherCounts.push_back(static_cast<std::uint8_t>(others));
            nameCount += 1 + others;
            places.entries_.push_back(entry);
        }
        places.keyPlace_.reserve(nameCount);
        places.keyText_.reserve(nameCount);
        places.keyLength_.reserve(nameCount);
        places.keyStart_.reserve(nameCount);
        places.wordStarts_.reserve(nameCount * 2);
        // Reserved, not filled: the pages a name never reaches are never
        // touched, which is most of a first query's cost in a new process.
        places.text_.reserve(bytes.Left());
        places.keys_.reserve(bytes.Left());
        std::string folded(places.FoldedRoom(0xFF), '\0'); // one name folded
        std::size_t previousStart = 0;
        std::size_t previousLength = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            TableGazetteer::Entry& entry = places.entries_[i];
            entry.name = static_cast<std::uint32_t>(places.text_.size());
            for (std::uint32_t name = 0; name <= otherCounts[i]; ++name) {
                // The rest after the bytes it shares with the name before.
                const std::uint32_t head = bytes.VarUint();
                const std::size_t shared = (head & 1) != 0 ? bytes.Take<std::uint8_t>() : 0;
                const std::string_view rest = bytes.Skip(head >> 1);
                const std::size_t length = shared + rest.size();
                if (shared > previousLength || length > 0xFF)
                    throw HoroluxError("The places table is damaged");
                const std::size_t start = places.text_.size();
                places.text_.append(places.text_, previousStart, shared);
                places.text_.append(rest);
                if (name == 0)
                    entry.nameLength = static_cast<std::uint8_t>(length);
                places.AddKey(i, start, length, folded);
                previousStart = start;
                previousLength = length;
            }
        }
        places.keys_ += '\n';
    }

    static std::uint16_t StringIndex(Bytes& bytes, std::uint32_t stringCount) {
        const auto index = bytes.Take<std::uint16_t>();
        if (index >= stringCount)
            throw HoroluxError("The places table is damaged");
        return index;
    }

    static std::string_view ShortText(Bytes& bytes) {
        return bytes.Skip(bytes.Take<std::uint8_t>());
    }

    static void ReadFolding(Bytes& bytes, TableGazetteer& places) {
        const std::uint32_t foldCount = bytes.Count(5);
        places.folds_.reserve(foldCount);
        for (std::uint32_t i = 0; i < foldCount; ++i) {
            TableGazetteer::FoldRule fold;
            fold.code = static_cast<char32_t>(bytes.Take<std::uint32_t>());
            fold.folded = std::string(ShortText(bytes));
            if ((!places.folds_.empty() && places.folds_.back().code >= fold.code) ||
                fold.code > 0x10FFFF)
                throw HoroluxError("The places table is damaged");
            places.folds_.push_back(std::move(fold));
        }
        for (char32_t code = 0; code < 0x80; ++code)
            places.asciiFolds_[code] = static_cast<char>(code);
        for (const TableGazetteer::FoldRule& fold : places.folds_) {
            if (fold.code >= 0x80)
                break;
            // An ASCII character becomes at most one.
            if (fold.folded.size() > 1)
                throw HoroluxError("The places table is damaged");
            places.asciiFolds_[fold.code] = fold.folded.empty() ? '\0' : fold.folded[0];
        }
        if (places.folds_.size() >= 0xFFFF)
            throw HoroluxError("The places table is damaged");
        places.denseFolds_.assign(TableGazetteer::DenseFoldEnd, 0);
        for (std::size_t i = 0; i < places.folds_.size(); ++i) {
            const TableGazetteer::FoldRule& fold = places.folds_[i];
            if (fold.code < TableGazetteer::DenseFoldEnd)
                places.denseFolds_[fold.code] = static_cast<std::uint16_t>(i + 1);
            // A code point of n bytes folds to its rule's bytes: per byte of
            // the input, at most the rule's size over n, rounded up.
            const std::size_t codeBytes = fold.code < 0x80      ? 1
                                          : fold.code < 0x800   ? 2
                                          : fold.code < 0x10000 ? 3
                                                                : 4;
            places.maxFoldBytes_ =
                std::max(places.maxFoldBytes_, (fold.folded.size() + codeBytes - 1) / codeBytes);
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
                zone.offsets.push_back(bytes.VarInt());
            const std::uint32_t transitions = bytes.Count(2);
            zone.times.reserve(transitions);
            std::uint64_t time = 0; // unsigned: a damaged difference wraps
            for (std::uint32_t t = 0; t < transitions; ++t) {
                time += static_cast<std::uint64_t>(bytes.VarInt64());
                zone.times.push_back(static_cast<std::int64_t>(time));
            }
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

void TableGazetteer::AddKey(std::uint32_t place, std::size_t textStart, std::size_t length,
                            std::string& scratch) {
    keyText_.push_back(static_cast<std::uint32_t>(textStart));
    keyLength_.push_back(static_cast<std::uint8_t>(length));
    keyPlace_.push_back(place);
    keys_ += '\n';
    const std::size_t start = keys_.size();
    keyStart_.push_back(static_cast<std::uint32_t>(start));
    const char* const end =
        FoldInto(std::string_view(text_).substr(textStart, length), scratch.data());
    keys_.append(scratch.data(), static_cast<std::size_t>(end - scratch.data()));
    // A word starts at the key's start and after each space.
    for (std::size_t at = start; at < keys_.size(); ++at)
        if (at == start || keys_[at - 1] == ' ')
            wordStarts_.push_back(static_cast<std::uint32_t>(at));
}

void TableGazetteer::IndexKeys() {
    for (Area& area : areas_) {
        area.regionKey = Fold(strings_[area.region]);
        area.countryKey = Fold(strings_[area.country]);
    }
}

char* TableGazetteer::FoldInto(std::string_view text, char* out) const {
    char* const start = out;
    // One space between words, none before the first or after the last.
    const auto put = [&out, start](char c) {
        if (c != ' ' || (out != start && out[-1] != ' '))
            *out++ = c;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (asciiFolds_[byte] != '\0')
                put(asciiFolds_[byte]);
            ++at;
            continue;
        }
        const std::size_t codeStart = at;
        const std::optional<char32_t> code = NextCode(text, at);
        if (!code) {
            put(' ');
            continue;
        }
        const FoldRule* rule = nullptr;
        if (*code < DenseFoldEnd) {
            if (const std::uint16_t index = denseFolds_[*code]; index != 0)
                rule = &folds_[index - 1u];
        } else {
            const auto found = std::lower_bound(
                folds_.begin(), folds_.end(), *code,
                [](const FoldRule& entry, char32_t value) { return entry.code < value; });
            if (found != folds_.end() && found->code == *code)
                rule = &*found;
        }
        if (rule != nullptr) {
            for (const char c : rule->folded)
                put(c);
        } else { // a letter that stands for itself
            for (std::size_t i = codeStart; i < at; ++i)
                *out++ = text[i];
        }
    }
    if (out != start && out[-1] == ' ')
        --out;
    return out;
}

std::string TableGazetteer::Fold(std::string_view text) const {
    std::string folded(FoldedRoom(text.size()), '\0');
    folded.resize(static_cast<std::size_t>(FoldInto(text, folded.data()) - folded.data()));
    return folded;
}

bool TableGazetteer::InArea(const Area& area, const std::vector<std::string>& qualifiers) const {
    const auto begins = [](std::string_view text, std::string_view prefix) {
        return text.substr(0, prefix.size()) == prefix;
    };
    // "Maine" narrows to "State of Maine", "Korea" to "South Korea".
    const auto anyWordBegins = [&begins](std::string_view text, std::string_view prefix) {
        for (std::size_t at = 0; at < text.size(); at = text.find(' ', at) + 1) {
            if (begins(text.substr(at), prefix))
                return true;
            if (text.find(' ', at) == std::string_view::npos)
                break;
        }
        return false;
    };
    return std::all_of(qualifiers.begin(), qualifiers.end(), [&](const std::string& qualifier) {
        return anyWordBegins(area.regionKey, qualifier) ||
               anyWordBegins(area.countryKey, qualifier);
    });
}

std::vector<PlaceMatch> TableGazetteer::Match(std::string_view query) const {
    // "Portland, Maine": the name, then what narrows it.
    const std::size_t comma = query.find(',');
    const std::string name = Fold(query.substr(0, comma));
    if (name.empty())
        return {};
    std::vector<std::string> qualifiers;
    while (comma != std::string_view::npos && !query.empty()) {
        query.remove_prefix(std::min(query.find(','), query.size()));
        if (query.empty())
            break;
        query.remove_prefix(1);
        std::string qualifier = Fold(query.substr(0, query.find(',')));
        if (!qualifier.empty())
            qualifiers.push_back(std::move(qualifier));
    }

    // Each place's closest name: the first match within a name is its
    // closest, and a place's own name comes before its other names.
    constexpr std::uint32_t None = 0xFFFFFFFF;
    std::vector<std::uint32_t> slot(entries_.size(), None); // into matches
    std::vector<PlaceMatch> matches;
    const std::string_view keys = keys_;
    // Only where a word begins: a name's first word, or a later one.
    for (const std::uint32_t at : wordStarts_) {
        if (keys[at] != name[0] || keys.compare(at, name.size(), name) != 0)
            continue;
        const auto key = static_cast<std::size_t>(
            std::upper_bound(keyStart_.begin(), keyStart_.end(), at) - keyStart_.begin() - 1);
        const std::size_t keyEnd =
            key + 1 < keyStart_.size() ? keyStart_[key + 1] - 1 : keys.size() - 1;
        const std::uint8_t how = keys[at - 1] == ' ' ? 2 : at + name.size() == keyEnd ? 0 : 1;
        const std::uint32_t place = keyPlace_[key];
        const PlaceMatch match{key, entries_[place].population, how};
        if (slot[place] == None) {
            if (InArea(areas_[entries_[place].area], qualifiers)) {
                slot[place] = static_cast<std::uint32_t>(matches.size());
                matches.push_back(match);
            }
        } else if (how < matches[slot[place]].closeness) {
            matches[slot[place]] = match;
        }
    }
    return matches;
}

std::string_view TableGazetteer::KeyAt(std::size_t id) const {
    if (id >= keyStart_.size())
        return {};
    const std::size_t end = id + 1 < keyStart_.size() ? keyStart_[id + 1] - 1 : keys_.size() - 1;
    return std::string_view(keys_).substr(keyStart_[id], end - keyStart_[id]);
}

Place TableGazetteer::PlaceAt(std::size_t id) const {
    if (id >= keyPlace_.size())
        return {};
    const Entry& entry = entries_[keyPlace_[id]];
    Place place = PlaceOf(entry);
    if (keyText_[id] != entry.name)
        place.matchedName = text_.substr(keyText_[id], keyLength_[id]);
    return place;
}

Place TableGazetteer::PlaceInOrder(std::size_t index) const {
    return index < entries_.size() ? PlaceOf(entries_[index]) : Place{};
}

Place TableGazetteer::PlaceOf(const Entry& entry) const {
    Place place;
    const Area& area = areas_[entry.area];
    place.name = text_.substr(entry.name, entry.nameLength);
    place.region = strings_[area.region];
    place.country = strings_[area.country];
    place.timeZone = strings_[area.zone];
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
