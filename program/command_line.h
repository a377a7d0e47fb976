// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's requests, read into the same inputs the main window
// holds, so that the same checks and messages apply to both. Which options
// there are and how they are spelled belongs to the front end's parser; what
// they mean, and what the program says about them, is decided here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/time_zones.h"
#include "places/gazetteer.h"
#include "places/zone_offsets.h"
#include "program/inputs.h"
#include "program/place_choice.h"

namespace horolux {

// A request the command line cannot carry out as given (an option's value
// out of reach, options that do not go together): exit code 2, like an input
// the window refuses.
class CommandLineError : public HoroluxError {
public:
    using HoroluxError::HoroluxError;
};

// How the command line ends.
enum ExitCode : int {
    ExitSuccess = 0,
    ExitFileNotWritten = 1,
    ExitRefused = 2,
};

// Every message of the command line starts with this, on standard error.
inline constexpr std::string_view MessagePrefix = "Horolux: ";

enum class SheetFormat { Pdf, Svg, Png };

// The format a file name asks for by its extension (".pdf", ".svg", ".png",
// in any case); nullopt for any other.
std::optional<SheetFormat> SheetFormatOfFile(std::string_view fileName);
// A format by its name as --format takes it ("pdf", "svg", "png", any case).
std::optional<SheetFormat> SheetFormatNamed(std::string_view name);
std::string_view ExtensionOf(SheetFormat format); // ".pdf", ".svg", ".png"

// The paper the sheet is laid out on, always landscape.
enum class Paper { A4, Letter };
struct SheetSize {
    double widthMillimetres = 0; // across the landscape sheet
    double heightMillimetres = 0;
};
SheetSize LandscapeSize(Paper paper);
// The sheet in whole device pixels at the resolution, as a printer of that
// resolution would give it.
std::int32_t PixelsAcross(double millimetres, std::int32_t dotsPerInch);

// Sheets are laid out as for a printer of this resolution unless --dpi says
// otherwise: every width in the drawing is in printer dots, and at 300 dpi
// an hour line is 0.96 pt wide.
inline constexpr std::int32_t SheetResolution = 300;
inline constexpr std::int32_t MinimumDpi = 30;
inline constexpr std::int32_t MaximumDpi = 1200;

// The options exactly as typed; unset when not given.
struct CommandLineRequest {
    std::optional<std::string> latitude, longitude, elevation, date, zone, daylightSaving;
    std::vector<std::string> places; // --place, in the order given
    std::optional<std::string> output, outputDirectory, format, paper, dpi;
    std::optional<std::string> stick; // --stick, millimetres
};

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
    Paper paper = Paper::A4;
    std::int32_t dotsPerInch = SheetResolution;
    // The stick the user has, in millimetres; empty: the sheet chooses.
    std::optional<std::int32_t> stickMm;
    // Said before the sheet is written: which place a name was taken to be,
    // when the name matched more than one. Empty otherwise.
    std::string chosenPlace;
    // The place the sheet was asked for by name, which the sheet names.
    std::optional<FoundPlace> foundPlace;
    // Set when this sheet cannot be made (a name matched no place): the
    // message, and the sheet is skipped.
    std::optional<std::string> refusal;
};

// The sheets the request asks for. Throws CommandLineError when the request
// as a whole cannot be carried out.
//
// The inputs start as the window's do; the options given are written over
// them. Without --zone and --dst, a place found by name gets its own standard
// time and daylight saving on the day (as the Find dialog fills them in), and
// coordinates typed in get the computer's own zone on that day. Without
// --date, today.
std::vector<SheetJob> PlanSheets(const CommandLineRequest& request,
                                 const CommandLineSources& sources);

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

// A place as the command line names it: "Springfield, Illinois, United States".
using places::PlaceLine;

// The file name a place's sheet gets in an output folder: the place's name,
// with the characters no file name may hold replaced, and the extension.
// A name already taken gets the region, then a number.
std::string SheetFileName(const places::Place& place, SheetFormat format,
                          const std::vector<std::string>& taken);

// The message of an argument that is no option's value.
std::string UnexpectedArgumentMessage(std::string_view argument);

// The message of a file that could not be written.
std::string FileNotWrittenMessage(std::string_view path, std::string_view reason);

} // namespace horolux
