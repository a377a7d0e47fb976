// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each option's value read and checked in the command line's words ("--dst
// must be yes or no"), and the options that do not go together; what only
// the computation can tell (a day beyond its month) is left to it, and
// RunCommandLine names the option then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dial/paper.h"
#include "program/command_line/command_line_options.h"
#include "program/command_line/sheet_format.h"
#include "program/inputs/inputs.h"
#include "program/model/sheet_kind.h"

namespace horolux {

// --output's name for standard output.
inline constexpr std::string_view StandardOutputName = "-";

// The options given together as the command line takes them: a place (by
// coordinates or by name, not both), and one file or one folder for it.
// Throws CommandLineError.
void CheckTheOptionsGoTogether(const CommandLineRequest& request);

// Every value the request gives for the place, the day's clock and the
// height (--latitude, --longitude, --elevation, --zone, --dst), checked
// before any sheet is planned. Throws CommandLineError.
void CheckOptionValues(const CommandLineRequest& request);

// The zone entry a --zone value names, in the list's spelling; refused with
// a CommandLineError.
std::string ZoneEntryOf(const std::string& text);
// The daylight-saving entry of a --dst value ("yes", "no", any case).
std::string DaylightEntryOf(const std::string& text);

// The file's format: by --output's extension, else --format, else PDF.
SheetFormat RequestedFormat(const CommandLineRequest& request);
// --paper; A4 when not given.
PaperKind RequestedPaper(const CommandLineRequest& request);
// A stick the user already has: whole millimetres that the sheet's tips can
// use; none when --stick is not given.
std::optional<std::int32_t> RequestedStick(const CommandLineRequest& request);
// --sheet's kind, any case; SheetKind::Day when not given.
SheetKind RequestedSheet(const CommandLineRequest& request);
// --dpi, for a PNG only; SheetResolution when not given.
std::int32_t RequestedDpi(const CommandLineRequest& request, SheetFormat format);

// Where a number is written with a minus sign for south or west, as maps
// write it: the magnitude and the hemisphere the window's lists hold. A text
// that is not a signed number is kept as it is, for the window's own check
// to refuse.
struct SignedCoordinate {
    std::string magnitude;
    std::string hemisphere;
};
SignedCoordinate ReadSignedCoordinate(std::string_view text, std::string_view positive,
                                      std::string_view negative);

// The date inputs from YYYY-MM-DD; throws CommandLineError for a text that
// is not written so. A day that does not exist (2006-02-30) is left for the
// window's own check.
void WriteDate(std::string_view text, InputTexts& inputs);

} // namespace horolux
