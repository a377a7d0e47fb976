// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's inputs as plain data: the entries of its lists, the rule
// that ties a list's text to its selected entry, the values the inputs start
// with, and how their texts are shown on the sheet (program/inputs/read_request.h
// reads them for the computation).
//
// Every front end shows these inputs with its own controls; what the entries
// are, what is chosen at start and how a text is read is decided here, once.
#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/time_zones.h"
#include "dial/draw_dial.h"
#include "program/inputs/input_error.h"

namespace horolux {

// The texts of the main window's inputs, exactly as its controls hold them.
// Nothing is interpreted while the user types. A list's selected entry is not
// kept apart: it is the entry whose text equals the list's text.
struct InputTexts {
    std::string latitude;            // Edit1
    std::string latitudeHemisphere;  // ComboBox6
    std::string longitude;           // Edit2
    std::string longitudeHemisphere; // ComboBox7
    std::string elevation;           // Edit3
    std::string day;                 // ComboBox1
    std::string month;               // ComboBox5
    std::string year;                // ComboBox2
    std::string zone;                // ComboBox3
    std::string daylightSaving;      // ComboBox4
    std::string sheet{};             // ComboBox8, empty: the kind already set

    friend bool operator==(const InputTexts&, const InputTexts&) = default;
};

// The entries of the lists, in the order they are shown. They never change.
struct InputLists {
    std::vector<std::string> latitudeHemisphere;  // "North", "South"
    std::vector<std::string> longitudeHemisphere; // "East", "West"
    std::vector<std::string> day;                 // "1" ... "31", whatever the month
    std::vector<std::string> month;               // "Jan" ... "Dec", whatever the language
    std::vector<std::string> zone;                // one per ZoneOffsets entry: "GMT", "GMT+1", ...
    std::vector<std::string> daylightSaving;      // "No", "Yes"
    std::vector<std::string> sheet;               // "This day", "Whole year"
};
const InputLists& TheInputLists();

// The year list of a run that starts in currentYear: "2000" to ten years
// after it (after 2000 when the clock says an earlier year), so that today's
// year is listed and selected at start, and the years a user plans for with
// it. Any other year can still be typed.
std::vector<std::string> YearList(int currentYear);

inline constexpr int FirstListedYear = 2000;
inline constexpr int YearsListedAhead = 10;

// --- The list rule.

// The selected entry of a list whose text is text: the index of the entry
// equal to it (whole text, case-sensitive), -1 when there is none.
int SelectedEntry(std::span<const std::string> entries, std::string_view text);

// The entry's text for a selected index; an index outside the list selects
// nothing and leaves the text empty.
std::string EntryText(std::span<const std::string> entries, int index);

// What typing completes to: the first entry that begins with the typed text,
// ignoring case, so that "jun" completes to, and then selects, "Jun". The
// completed text is the entry's own spelling; the front end keeps the part
// beyond what was typed selected, so typing on replaces it. nullopt for an
// empty text or when no entry begins with it.
std::optional<int> CompletingEntry(std::span<const std::string> entries, std::string_view typed);

// --- The values the inputs start with.

// The place empty (latitude and longitude), at sea level ("0"), north and
// east; the day, month and year of today (a year outside YearList(today.year),
// only before 2000, leaves the year empty); the zone whose offset is the system's base offset
// ("GMT" when none is, or when the system could not say); daylight saving "Yes" only when the
// system says daylight time is in effect now; the day's sheet ("This day").
InputTexts StartingInputs(const CivilDate& today, const std::optional<TimeZoneFacts>& systemZone);

// --- Reading the texts.

// The user's decimal separator as the number texts are read with it: the
// locale's decimal point when it is one ASCII character, else ".".
char DecimalSeparatorFromLocale(std::string_view localeDecimalPoint);

// A control's text as the request and the sheet take it. Their errors
// carry the text in a C string, where a NUL (pasting can put one into an edit
// field) would cut the message short: it becomes U+FFFD, the mark of a
// character that cannot be shown.
std::string ControlText(std::string_view text);

// The texts the sheet prints in its validity line.
DialTexts ValidityLineTexts(const InputTexts& texts);

// --- After a failed action.

// The input the user has to correct once the report is closed: the one a
// refused computation names (its control then takes the focus, its whole
// text selected, so that typing replaces it); none for any other error, a
// printer's say, which leaves the focus where it was.
std::optional<SunPathField> InputToCorrect(const std::exception_ptr& error);

} // namespace horolux
