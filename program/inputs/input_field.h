// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's eleven inputs: the one enum that names them and the one
// table of what each is. Whatever goes through the inputs one by one (the
// texts the page sends, a refusal's input, the command line's option for it)
// reads this table instead of listing them again.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horolux {

struct InputTexts;
struct InputLists;

// The inputs of the computation, one for each control of the main window
// that it reads (the last, the sheet, says what is computed from the rest), in the order of
// InputTexts. The page names an input by its number here (its control's "input" in the design it is
// given).
enum class SunPathField {
    Latitude,
    LatitudeHemisphere,
    Longitude,
    LongitudeHemisphere,
    Elevation,
    Day,
    Month,
    Year,
    Zone,
    Daylight,
    // Which sheet: the day's or the year's (program/model/sheet_kind.h).
    Sheet
};

struct InputField {
    SunPathField field;
    // Where InputTexts keeps its text.
    std::string InputTexts::*text;
    // The fixed list of entries it is chosen from; nullptr for a field typed
    // into, and for the year, whose list depends on the year a run starts in
    // (ListEntries).
    std::vector<std::string> InputLists::*list;
    // The option of the command line that sets it.
    std::string_view option;
};

// Every input, in the order of InputTexts.
std::span<const InputField> InputFields();
// The row of an input; std::invalid_argument for a number that is none.
const InputField& FieldOf(SunPathField field);

// The same inputs as bare names, in the same order.
std::span<const SunPathField> AllInputs();

// Where an input's text is kept among the texts of the inputs.
std::string& TextOfInput(InputTexts& texts, SunPathField field);
const std::string& TextOfInput(const InputTexts& texts, SunPathField field);

} // namespace horolux
