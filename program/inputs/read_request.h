// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's texts read, once, into the request the computation takes.
// Every refusal and its words are here; below this, nothing is text.
#pragma once

#include <optional>
#include <string_view>

#include "core/sun_request.h"
#include "program/inputs/input_error.h"
#include "program/inputs/inputs.h"
#include "program/model/sheet_kind.h"

namespace horolux {

// The request the texts make, with the zone and month chosen by the list rule
// and numbers read with the user's decimal separator. Refuses, with an
// InputError, what would give a wrong dial; the first failure in this order
// is reported:
//  - the five texts converted: longitude, latitude, elevation, day, year (a
//    text that would convert with the other decimal separator says so);
//  - a zone chosen and a month named (MonthOfText);
//  - latitude typed without a minus sign, at most 90, "North" or "South";
//  - longitude typed without a minus sign, at most 180, "East" or "West";
//  - the elevation from MinElevation to MaxElevation metres (below 0 it
//    counts as 0: there is no dip of the horizon);
//  - the year a whole number from FirstYear to LastYear;
//  - the day a whole number from 1 to 31, and within its month (Gregorian
//    leap years);
//  - daylight saving "Yes" or "No".
// A request it returns is one the computation takes (IsWithinRange).
SunRequest ReadSunRequest(const InputTexts& texts, char decimalSeparator);

// The sheet the "Sheet" list chooses: one of its entries ("This day", "Whole
// year"); any other text is refused with the list's two entries. An empty
// text chooses none (nullopt), which keeps the kind already set: the command
// line and the tests set it directly (SundialModel::SetSheet).
std::optional<SheetKind> ReadSheetKind(const InputTexts& texts);

// The dial's day: the date the day, month and year texts make, read as
// ReadSunRequest reads them (the day text, the month entry, the year text),
// for the zone and daylight saving of a place found by name; today where it
// would refuse one of the three.
CivilDate DialDay(const InputTexts& texts, const CivilDate& today, char decimalSeparator);

// The month a month text names, 1 to 12, read alike by every front end and
// the command line: the list's entry ("Dec"), the month's whole English name
// ("December"), either in any letter case, or its number ("12", "03"); spaces
// around it are ignored. nullopt for anything else.
std::optional<int> MonthOfText(std::string_view text);

} // namespace horolux
