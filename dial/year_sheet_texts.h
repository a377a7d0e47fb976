// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words the year sheet prints besides the day sheet's: its date lines'
// labels, and its notes on the stick, the curves' two halves, summer time,
// the days the sun stands overhead and the days it stays too low.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "dial/year_sheet.h"

namespace horolux {

// "21 Jan · 21 Nov": the dates a date line serves.
std::string DateLineText(const DateLine& line);

// "12:00": a full hour's curve.
std::string HourCurveText(std::size_t entry);

// "Sundial valid ... for the whole year 2027": what follows the place in the
// validity line.
std::string WholeYearText(int year);

// The notes, in the order the sheet stacks them: the stick, the halves,
// summer time where the clock has it, the overhead days, the low-sun days.
std::vector<std::string> YearSheetNotes(const YearSheet& sheet);

// "The sun is overhead at 12:21 on 5 Mar and 8 Oct: no shadow" (each day its
// own time where they differ by a minute or more).
std::string OverheadSentence(const std::vector<OverheadDay>& days);

// "14:05": a clock time from minutes after midnight, to the nearest minute.
std::string ClockTimeText(double minutes);

} // namespace horolux
