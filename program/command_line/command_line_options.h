// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options: the one table of them, the reading of the
// arguments against it, and what --help and --list-zones print. A value is
// only kept here, exactly as typed; option_values.h reads it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

namespace horolux {

// A request the command line cannot carry out as given (an option's value
// out of reach, options that do not go together): exit code 2, like an input
// the window refuses.
class CommandLineError : public HoroluxError {
public:
    using HoroluxError::HoroluxError;
};

// The options exactly as typed; unset when not given.
struct CommandLineRequest {
    std::optional<std::string> latitude, longitude, elevation, date, zone, daylightSaving;
    std::vector<std::string> places; // --place, in the order given
    std::optional<std::string> output, outputDirectory, format, paper, dpi;
    std::optional<std::string> stick; // --stick, millimetres
    std::optional<std::string> sheet; // --sheet, day or year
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

// The message of an argument that is no option's value.
std::string UnexpectedArgumentMessage(std::string_view argument);

} // namespace horolux
