// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/inputs/inputs.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/list_words.h"
#include "core/user_text.h"
#include "program/model/sheet_kind.h"

namespace horolux {
namespace {

// Builds the lists of entries, converts between an entry and its index, and fills in the texts a
// window starts with. The lists are made once and shared; the year list is made anew from the year
// it is given. Inputs travel as texts throughout, and a missing entry is an index of -1 or an
// empty text rather than an exception. The last functions prepare texts for display and find which
// input an error belongs to.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

// Both ends are included, so 1 and 31 give 31 entries; a last below first gives an empty list.
std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> entries;
    for (int n = first; n <= last; ++n)
        entries.push_back(std::to_string(n));
    return entries;
}

InputLists MakeInputLists() {
    InputLists lists;
    lists.latitudeHemisphere = {std::string(NorthEntry), std::string(SouthEntry)};
    lists.longitudeHemisphere = {std::string(EastEntry), std::string(WestEntry)};
    lists.day = Numbers(1, 31);
    // The computation's messages name a month by its entry ("Feb 2005 has
    // 28 days"): one table for both.
    lists.month.assign(MonthEntryTexts.begin(), MonthEntryTexts.end());
    for (double offset : ZoneOffsets)
        lists.zone.push_back(ZoneEntryText(offset));
    lists.daylightSaving = {std::string(NoEntry), std::string(YesEntry)};
    for (const SheetKindWords& words : SheetKinds)
        lists.sheet.emplace_back(words.listEntry);
    return lists;
}

} // namespace

const InputLists& TheInputLists() {
    // Built on the first call and kept until the program ends, so references and spans into it can
    // be held.
    static const InputLists lists = MakeInputLists();
    return lists;
}

std::vector<std::string> YearList(int currentYear) {
    // A clock set before FirstListedYear still gets a list that starts there and runs
    // YearsListedAhead further, never a reversed range.
    return Numbers(FirstListedYear, std::max(currentYear, FirstListedYear) + YearsListedAhead);
}

int SelectedEntry(std::span<const std::string> entries, std::string_view text) {
    // The match is exact, case included. The -1 for no match can go straight to EntryText, which
    // answers it with an empty text.
    const auto found = std::find(entries.begin(), entries.end(), text);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

std::string EntryText(std::span<const std::string> entries, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return {};
    return entries[static_cast<std::size_t>(index)];
}

std::optional<int> CompletingEntry(std::span<const std::string> entries, std::string_view typed) {
    // An empty text is a prefix of every entry and would otherwise pick the first one.
    if (typed.empty())
        return std::nullopt;
    // The first match in list order wins: among the days, "2" completes to "2" at index 1, not to
    // "20".
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (StartsWithIgnoringCase(entries[i], typed))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

InputTexts StartingInputs(const CivilDate& today, const std::optional<TimeZoneFacts>& systemZone) {
    const InputLists& lists = TheInputLists();
    InputTexts texts;
    texts.latitude = "";
    texts.longitude = "";
    texts.elevation = "0";
    texts.latitudeHemisphere = lists.latitudeHemisphere.front();
    texts.longitudeHemisphere = lists.longitudeHemisphere.front();
    // Days and months count from 1 and entries from 0, so the 14th is read at index 13.
    texts.day = EntryText(lists.day, today.day - 1);
    texts.month = EntryText(lists.month, today.month - 1);
    // A year before the list's first leaves the box empty, with no
    // selection, for the user to pick or type one.
    texts.year = EntryText(YearList(today.year), today.year - FirstListedYear);
    texts.zone =
        EntryText(lists.zone, ZoneIndexForBias(systemZone ? std::optional<int>(systemZone->bias)
                                                          : std::nullopt));
    // The optional is tested first, so an unknown system zone gives NoEntry and is never
    // dereferenced.
    texts.daylightSaving = systemZone && systemZone->daylightInEffect ? YesEntry : NoEntry;
    texts.sheet = lists.sheet.front(); // the day's sheet stays the default
    return texts;
}

char DecimalSeparatorFromLocale(std::string_view localeDecimalPoint) {
    // A separator has to fit in one char, so an empty or longer text falls back to the point. The
    // cast matters where char is signed: a byte of 0x80 or more would be negative there and pass
    // the comparison.
    if (localeDecimalPoint.size() == 1 &&
        static_cast<unsigned char>(localeDecimalPoint.front()) < 0x80)
        return localeDecimalPoint.front();
    return '.';
}

std::string ControlText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // One NUL grows to three bytes, so a text of 3 bytes holding one comes out as 5. The
        // result has no NUL left that could end it early as a C string.
        if (c == '\0')
            result += "\xEF\xBF\xBD"; // U+FFFD in UTF-8
        else
            result += c;
    }
    return result;
}

DialTexts ValidityLineTexts(const InputTexts& texts) {
    // The braces fill DialTexts by position, so this order has to follow its members; the last one
    // is left empty.
    return {ControlText(texts.latitude),  ControlText(texts.latitudeHemisphere),
            ControlText(texts.longitude), ControlText(texts.longitudeHemisphere),
            ControlText(texts.day),       ControlText(texts.month),
            ControlText(texts.year),      {}};
}

std::optional<SunPathField> InputToCorrect(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it is answered before the try.
    if (!error)
        return std::nullopt;
    try {
        // Rethrowing is how the stored exception's type is found out. Everything but an InputError
        // is swallowed here and reported as no input to correct.
        std::rethrow_exception(error);
    } catch (const InputError& refused) {
        return refused.field();
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace horolux
