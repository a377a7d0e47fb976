// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/inputs/read_request.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/list_words.h"
#include "core/number_text.h"

namespace horolux {
namespace {

using F = SunPathField;

// The advice added when a text fails with the user's decimal separator but
// reads as a number with the other one: "48.867" typed where the locale
// writes "48,867". Empty when the other separator does not help either.
std::string SeparatorAdvice(std::string_view text, char separator) {
    const char other = separator == '.' ? ',' : '.';
    try {
        TextToFloat(text, other);
    } catch (const ConversionError&) {
        return {};
    } catch (const FloatError&) {
        // A number with the other separator, only too large: the advice
        // still holds, and the next attempt reports the overflow.
    }
    // The error report puts the full stop after the last sentence only.
    return std::string(". Use '") + separator + "' as the decimal separator";
}

// A control's text converted to a number; a failure names the input it came
// from.
double ReadNumber(std::string_view controlText, char separator, SunPathField field) {
    const std::string text = ControlText(controlText);
    try {
        return TextToFloat(text, separator);
    } catch (const ConversionError& error) {
        throw InputError(field, error.what() + SeparatorAdvice(text, separator));
    } catch (const FloatError& error) {
        throw InputError(field, error.what()); // beyond the double range
    }
}

bool IsWholeNumber(double x) {
    return std::floor(x) == x;
}

std::string ChooseFromTheList(std::string_view first, std::string_view second) {
    return "Choose " + std::string(first) + " or " + std::string(second) + " from the list";
}

// A coordinate input: its field and hemisphere list, and its largest value.
struct Coordinate {
    std::string_view name; // "latitude", "longitude"
    double most;           // 90, 180
    SunPathField field, hemisphereField;
    std::string_view positive, negative; // the list's two entries
};

// A coordinate typed as its magnitude, with the hemisphere list saying which
// side: without a minus sign, within its range, and with a hemisphere that
// is one of the list's two entries. Anything else would draw a dial for
// another place. -0 passes: it is 0 typed with a sign, the same place, and
// counts as 0 on the hemisphere's side. Returns the signed degrees, negative
// on the list's second side (South, West).
double SignedDegrees(const Coordinate& c, double magnitude, const std::string& hemisphere) {
    const std::string name(c.name);
    if (magnitude < 0.0)
        throw InputError(c.field, "Type the " + name + " without a minus sign and choose " +
                                      std::string(c.negative) + " from the list");
    if (magnitude > c.most)
        throw InputError(c.field, "The " + name + " must be between 0 and " +
                                      std::to_string(static_cast<int>(c.most)) + " degrees");
    const double unsignedZero = magnitude + 0.0; // -0 typed is 0
    if (hemisphere == c.positive)
        return unsignedZero;
    if (hemisphere == c.negative)
        return -unsignedZero;
    throw InputError(c.hemisphereField, ChooseFromTheList(c.positive, c.negative));
}

// The elevation within what any place on land has, from the shores below sea
// level to the highest summits, with room to spare. Far beyond it the dip of
// the horizon grows past the sun's whole path: a dial with arcs and no hour
// line, drawn without a word of warning.
void CheckElevation(double elevation) {
    if (!(elevation >= MinElevation && elevation <= MaxElevation))
        throw InputError(F::Elevation,
                         "The elevation must be between " +
                             std::to_string(static_cast<int>(MinElevation)) + " and " +
                             std::to_string(static_cast<int>(MaxElevation)) + " meters");
}

// The year within the calendar's four digits. The sheet prints it, and far
// beyond it the day count leaves the range of the arithmetic, which could
// only report an invalid operation without naming the year.
int WholeYear(double year) {
    if (!(IsWholeNumber(year) && year >= FirstYear && year <= LastYear))
        throw InputError(F::Year, "The year must be a whole number from " +
                                      std::to_string(FirstYear) + " to " +
                                      std::to_string(LastYear));
    return static_cast<int>(year);
}

// The day as a day of its month: the day count would otherwise run on
// silently into the next month ("31 Feb" as 3 March).
int DayOfMonth(double day, int year, int month) {
    if (!(IsWholeNumber(day) && day >= 1.0 && day <= 31.0))
        throw InputError(F::Day, "The day must be a whole number from 1 to 31");
    const int days = DaysInMonth(year, month);
    if (day > days)
        throw InputError(F::Day, std::string(MonthEntryText(month)) + " " + std::to_string(year) +
                                     " has " + std::to_string(days) + " days");
    return static_cast<int>(day);
}

int SelectedMonth(const InputTexts& texts) {
    const std::optional<int> month = MonthOfText(texts.month);
    if (!month)
        throw InputError(F::Month, "Choose a month from the list");
    return *month;
}

constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

bool DaylightSaving(const std::string& text) {
    if (text == YesEntry)
        return true;
    if (text == NoEntry)
        return false;
    throw InputError(F::Daylight, ChooseFromTheList(YesEntry, NoEntry));
}

} // namespace

std::optional<int> MonthOfText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int number = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + text[1] - '0';
        if (number >= 1 && number <= 12)
            return number;
        return std::nullopt;
    }
    for (int month = 1; month <= 12; ++month)
        if (SameLetters(text, MonthEntryText(month)) ||
            SameLetters(text, MonthNames[static_cast<std::size_t>(month - 1)]))
            return month;
    return std::nullopt;
}

SunRequest ReadSunRequest(const InputTexts& texts, char decimalSeparator) {
    const InputLists& lists = TheInputLists();
    // Converted in this order so that the first bad text is the one reported.
    const double longitude = ReadNumber(texts.longitude, decimalSeparator, F::Longitude);
    const double latitude = ReadNumber(texts.latitude, decimalSeparator, F::Latitude);
    const double elevation = ReadNumber(texts.elevation, decimalSeparator, F::Elevation);
    const double day = ReadNumber(texts.day, decimalSeparator, F::Day);
    const double year = ReadNumber(texts.year, decimalSeparator, F::Year);

    // A box without a selected entry has no offset or month to give.
    const int zoneIndex = SelectedEntry(lists.zone, texts.zone);
    if (zoneIndex < 0)
        throw InputError(F::Zone, "Choose a time zone from the list");
    const int month = SelectedMonth(texts);

    SunRequest request;
    request.latitude = SignedDegrees(
        {"latitude", 90.0, F::Latitude, F::LatitudeHemisphere, NorthEntry, SouthEntry}, latitude,
        ControlText(texts.latitudeHemisphere));
    request.longitude = SignedDegrees(
        {"longitude", 180.0, F::Longitude, F::LongitudeHemisphere, EastEntry, WestEntry}, longitude,
        ControlText(texts.longitudeHemisphere));
    CheckElevation(elevation);
    request.elevation = elevation;
    const int wholeYear = WholeYear(year);
    request.date = {wholeYear, month, DayOfMonth(day, wholeYear, month)};
    request.zoneOffset = ZoneOffsets[static_cast<std::size_t>(zoneIndex)];
    request.daylightSaving = DaylightSaving(ControlText(texts.daylightSaving));
    return request;
}

CivilDate DialDay(const InputTexts& texts, const CivilDate& today, char decimalSeparator) {
    try {
        const double day = ReadNumber(texts.day, decimalSeparator, F::Day);
        const double year = ReadNumber(texts.year, decimalSeparator, F::Year);
        const int month = SelectedMonth(texts);
        const int wholeYear = WholeYear(year);
        return CivilDate{wholeYear, month, DayOfMonth(day, wholeYear, month)};
    } catch (const InputError&) {
        return today;
    }
}

std::optional<SheetKind> ReadSheetKind(const InputTexts& texts) {
    const std::string text = ControlText(texts.sheet);
    if (text.empty())
        return std::nullopt;
    if (const std::optional<SheetKind> kind = SheetKindOfEntry(text))
        return kind;
    throw InputError(F::Sheet, ChooseFromTheList(SheetKinds[0].listEntry, SheetKinds[1].listEntry));
}

} // namespace horolux
