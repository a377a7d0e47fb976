// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, without a toolkit: which options there are (one table),
// how the arguments are read, what each value may be and what the program
// says about it, the sheets a request asks for, and the run with its exit
// codes. The values are read into the same inputs the main window holds, so
// that the computation's own checks still apply; the front end only answers
// CommandLineSystem (the places, the zones, the clock, and the writing).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/time_zones.h"
#include "places/gazetteer.h"
#include "places/zone_offsets.h"
#include "program/find/place_choice.h"
#include "program/inputs/inputs.h"
#include "program/model/sundial_model.h"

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
    bool help = false, version = false, listZones = false, quiet = false;
};

// One option of the command line: its name without the two dashes, the
// word --help shows for its value (empty for a switch), what --help says of
// it, and the member of the request it sets. Exactly one member is set. A
// new option is one more row of CommandLineOptions().
struct CommandLineOption {
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
    std::optional<std::string> CommandLineRequest::*value = nullptr; // given once
    std::vector<std::string> CommandLineRequest::*values = nullptr;  // given again for more
    bool CommandLineRequest::*flag = nullptr;                        // a switch
};
std::span<const CommandLineOption> CommandLineOptions();

// Whether the arguments (without the program's name) open the window: only
// none at all, which is what the desktop's launcher passes. Everything else
// is the command line's to read, or to refuse, so that a script never waits
// on a window it did not ask for.
bool OpensTheWindow(std::span<const std::string> arguments);

// The arguments (without the program's name) read against the option table:
// "--name value" or "--name=value". Throws CommandLineError for an argument
// that is no option ("x.pdf", "-o", "--platform"), an option without its
// value, a switch given a value, or a single-value option given twice.
CommandLineRequest ReadArguments(std::span<const std::string> arguments);

// What --help prints.
std::string HelpText();

// What --list-zones prints: the --zone values, one a line.
std::string ZoneListText();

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
// Every option's value is checked here, in the command line's words
// ("--dst must be yes or no"); what only the computation can tell (a day
// beyond its month) is named after its option by RunCommandLine.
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

// --output's name for standard output.
inline constexpr std::string_view StandardOutputName = "-";

// The message of a file that could not be written.
std::string FileNotWrittenMessage(std::string_view path, std::string_view reason);

// A file that could not be written, with FileNotWrittenMessage's words:
// exit code 1.
class FileNotWrittenError : public HoroluxError {
public:
    using HoroluxError::HoroluxError;
};

// Why the sheet may not replace what the path names: a folder, a symbolic
// link (its target is not the program's to overwrite), a device or a pipe.
// Empty for a regular file or a name not taken yet.
std::string WhyNotReplaceable(const std::string& path);

// A message as the command line prints it: one line, beginning with
// MessagePrefix, with a full stop as the window's report puts it, control
// characters written as escapes ("\n", "\x1b") so that nothing the user
// typed can start a second line or drive the terminal, and a long text cut as
// the window's report cuts it.
std::string MessageLine(std::string_view message);

// What the command line needs of the system it runs on; the Linux program
// answers with Qt, the tests with a folder of their own.
class CommandLineSystem {
public:
    virtual ~CommandLineSystem() = default;
    // Asked once, when there are sheets to plan: never for --help.
    virtual CommandLineSources Sources() = 0;
    // Writes the model's sheet in the job's format, paper and resolution into
    // job.path, or onto standard output for StandardOutputName. Throws
    // FileNotWrittenError, and then nothing is left of the file.
    virtual void WriteSheet(const SheetJob& job, const SundialModel& model) = 0;
    // Standard output, written and flushed; false when that failed.
    virtual bool WriteOut(std::string_view text) = 0;
    // One line on standard error; a failure to write it stops nothing.
    virtual void Say(std::string_view line) = 0;
};

// Runs the command line over the arguments (without the program's name) and
// gives the exit code: 0 done, 1 a file (or standard output) not written,
// 2 a refused argument, input or place. Each sheet of a batch is tried: a
// refused one stops no other.
int RunCommandLine(std::span<const std::string> arguments, std::string_view version,
                   CommandLineSystem& system);

} // namespace horolux
