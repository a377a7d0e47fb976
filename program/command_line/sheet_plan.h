// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets a command line asks for: for each, the inputs as the window
// would hold them, the file, its format and paper, and what is said about it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/time_zones.h"
#include "dial/paper.h"
#include "places/gazetteer.h"
#include "places/zone_offsets.h"
#include "program/command_line/command_line_options.h"
#include "program/command_line/sheet_format.h"
#include "program/find/place_choice.h"
#include "program/inputs/inputs.h"
#include "program/model/sheet_kind.h"

namespace horolux {

// What the request is read against: the places, the zones' offsets, and the
// computer's clock and zone.
struct CommandLineSources {
    const places::Gazetteer* gazetteer = nullptr; // none: --place is refused
    const places::ZoneOffsetSource* zones = nullptr;
    CivilDate today;
    std::string systemZoneName; // IANA name; empty when the system does not say
    std::optional<TimeZoneFacts> systemZoneNow;
};

// One sheet to write: the inputs as the window would hold them, and where.
struct SheetJob {
    InputTexts inputs;
    std::string path;
    SheetFormat format = SheetFormat::Pdf;
    PaperKind paper = PaperKind::A4;
    std::int32_t dotsPerInch = SheetResolution;
    // The stick the user has, in millimetres; empty: the sheet chooses.
    std::optional<std::int32_t> stickMm;
    // The day's sheet or the year's.
    SheetKind sheet = SheetKind::Day;
    // Said before the sheet is written: which place a name was taken to be,
    // when the name matched more than one. Empty otherwise.
    std::string chosenPlace;
    // Set when this sheet cannot be made (a name matched no place): the
    // message, and the sheet is skipped.
    std::optional<std::string> refusal;
    // The place's name, which the sheet's messages begin with when several
    // sheets are written; empty for coordinates.
    std::string placeName;
    // The place the sheet was asked for by name, which the sheet names.
    std::optional<FoundPlace> foundPlace;
};

// The sheets the request asks for. Throws CommandLineError when the request
// as a whole cannot be carried out.
//
// The inputs start as the window's do; the options given are written over
// them. Without --zone and --dst, a place found by name gets its own standard
// time and daylight saving on the day (as the Find dialog fills them in), and
// coordinates typed in get the computer's own zone on that day. With --zone
// and without --dst, the day's own rule decides: the place's zone (with
// --place) or the computer's (with coordinates) when its standard time that
// day is the one given, else no summer time. Without --date, today.
//
// Every option's value is checked here (option_values.h), in the command
// line's words; what only the computation can tell (a day beyond its month)
// is named after its option by RunCommandLine.
std::vector<SheetJob> PlanSheets(const CommandLineRequest& request,
                                 const CommandLineSources& sources);

// A place as the command line names it: "Springfield, Illinois, United States".
using places::PlaceLine;

// The file name a place's sheet gets in an output folder: the place's name,
// with the characters no file name may hold replaced, and the extension.
// A name already taken gets the region, then a number.
std::string SheetFileName(const places::Place& place, SheetFormat format,
                          const std::vector<std::string>& taken);

} // namespace horolux
