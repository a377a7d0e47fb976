// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two kinds of sheet the program prints for the same inputs: the day
// sheet (the shadow's lines of one day) and the year sheet (the shadow's tip
// on hour curves and date lines, right all year; dial/year_sheet.h), with
// the words each front end shows for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace horolux {

enum class SheetKind { Day, Year };

struct SheetKindWords {
    SheetKind kind;
    std::string_view listEntry; // the window's "Sheet" list
    std::string_view option;    // the command line's --sheet value
};

inline constexpr std::array<SheetKindWords, 2> SheetKinds = {
    {{SheetKind::Day, "This day", "day"}, {SheetKind::Year, "Whole year", "year"}}};

// The kind a list entry or an option value names (exactly as the table
// spells it; the option any case is the command line's to fold).
std::optional<SheetKind> SheetKindOfEntry(std::string_view entry);
std::optional<SheetKind> SheetKindOfOption(std::string_view option);

} // namespace horolux
