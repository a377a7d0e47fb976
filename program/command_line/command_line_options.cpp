// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/command_line_options.h"

#include <algorithm>

#include "core/user_text.h"
#include "program/command_line/argument_text.h"
#include "program/command_line/sheet_format.h"
#include "program/inputs/inputs.h"

namespace horolux {
namespace {

using Request = CommandLineRequest;

// The options in the order --help lists them.
const CommandLineOption Options[] = {
    {"latitude", "DEGREES",
     "Latitude in decimal degrees; negative for south (-33.87 for Sydney), -90 to 90. With "
     "--longitude.",
     &Request::latitude},
    {"longitude", "DEGREES",
     "Longitude in decimal degrees; negative for west (-74.006 for New York), -180 to 180. "
     "With --latitude.",
     &Request::longitude},
    {"elevation", "METRES", "Height above sea level in metres (default 0).", &Request::elevation},
    {"date", "YYYY-MM-DD", "The dial's day (default today).", &Request::date},
    {"zone", "ZONE",
     "Standard time as an offset from GMT, without summer time: GMT, GMT+1, GMT-5, GMT+5.5 (see "
     "--list-zones; default: the place's own with --place, else this computer's).",
     &Request::zone},
    {"dst", "yes|no",
     "yes when the clocks are on summer time that day (default: the zone's rule on that day).",
     &Request::daylightSaving},
    {"place", "NAME",
     "A town or city looked up by name, its latitude, longitude, zone and summer time filled "
     "in; the biggest place of that name. Give it again for more sheets, with --output-dir.",
     nullptr, &Request::places},
    {"output", "FILE",
     "The file to write; its extension chooses the format: .pdf, .svg (millimetres at true "
     "size) or .png. - writes to standard output in the --format given (default pdf).",
     &Request::output},
    {"output-dir", "FOLDER", "With --place: one file per place in this folder, named after it.",
     &Request::outputDirectory},
    {"format", "pdf|svg|png", "With --output-dir or --output -: the format (default pdf).",
     &Request::format},
    {"paper", "a4|letter", "The paper, landscape (default a4).", &Request::paper},
    {"dpi", "DOTS", "Dots per inch of a .png, 30 to 1200 (default 300).", &Request::dpi},
    {"sheet", "day|year",
     "The sheet: the shadow's lines of the day (default), or the whole year's hour curves and "
     "date lines, for the year of --date.",
     &Request::sheet},
    {"stick", "MM",
     "The height of the stick you have, in millimetres (5 to 200); the shadow's tips are "
     "marked for it (default: the sheet says how tall a stick to stand).",
     &Request::stick},
    {"quiet", "", "Say nothing unless something fails.", nullptr, nullptr, &Request::quiet},
    {"list-zones", "", "Lists the values --zone takes, and ends.", nullptr, nullptr,
     &Request::listZones},
    {"help", "", "Shows this help, and ends.", nullptr, nullptr, &Request::help},
    {"version", "", "Says the version, and ends.", nullptr, nullptr, &Request::version},
};

// Compares whole names with case kept, so "--Latitude" and "--lat" find nothing. The pointer goes
// into the static table and stays valid for the whole run; callers must test it for nullptr.
const CommandLineOption* OptionNamed(std::string_view name) {
    for (const CommandLineOption& option : Options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The option a one-dash word was meant as: "-o" for --output, "-latitude"
// for --latitude, "-?" and "-h" for --help; nullptr when no one option is.
const CommandLineOption* MeantOption(std::string_view word) {
    // "?" begins no option's name, so the one-letter search below could not find it.
    if (word == "?" || word == "h")
        return OptionNamed("help");
    if (word == "v" || word == "V")
        return OptionNamed("version");
    // Anything from "=" on is dropped before the lookup, so "-date=2026-01-01" still finds date;
    // without "=", find gives npos and substr keeps the whole word.
    if (const CommandLineOption* exact = OptionNamed(word.substr(0, word.find('='))))
        return exact;
    if (word.size() != 1)
        return nullptr;
    // One letter: the option it begins, or the shortest when it begins
    // others that all extend that one (-o: --output, not --output-dir).
    const CommandLineOption* shortest = nullptr;
    // For "-d" the shortest is dst, ahead of dpi by table order, but date does not start with
    // "dst", so the letter is ambiguous and gets nullptr. For "-o", output-dir starts with
    // "output", so output stands.
    std::vector<const CommandLineOption*> starting;
    for (const CommandLineOption& option : Options)
        if (LowerAscii(option.name.front()) == LowerAscii(word.front())) {
            starting.push_back(&option);
            if (!shortest || option.name.size() < shortest->name.size())
                shortest = &option;
        }
    for (const CommandLineOption* option : starting)
        if (option->name.substr(0, shortest->name.size()) != shortest->name)
            return nullptr;
    // Still nullptr when no option begins with the letter: the check above then had nothing to
    // loop over and did not touch it.
    return shortest;
}

std::string UnknownOptionMessage(std::string_view argument) {
    std::string message = "Unknown option " + Quoted(argument);
    // A wrong name after two dashes gets no guess, just the pointer to the help; the guesses are
    // for words with a single dash.
    if (argument.substr(0, 2) == "--")
        return message + "; see Horolux --help";
    message += ". Options start with two dashes";
    // The single dash is cut off first, since MeantOption expects the bare word. An ambiguous
    // letter such as "-d" falls through to the help text.
    if (const CommandLineOption* meant = MeantOption(argument.substr(1)))
        return message + ": --" + std::string(meant->name);
    return message + "; see Horolux --help";
}

} // namespace

std::string UnexpectedArgumentMessage(std::string_view argument) {
    std::string message = "Unexpected argument " + Quoted(argument);
    // Tests whether a format was found, not which one, so any file name with a known extension
    // gets the hint about --output.
    if (SheetFormatOfFile(argument))
        return message + "; give the file to write with --output";
    return message + "; see Horolux --help";
}

std::span<const CommandLineOption> CommandLineOptions() {
    return Options;
}

bool OpensTheWindow(std::span<const std::string> arguments) {
    // A single empty string still counts as an argument, so it goes to ReadArguments, which
    // refuses it.
    return arguments.empty();
}

// Reads from left to right and throws at the first argument it cannot take, so a caller gets a
// complete request or none. Values are stored as typed; their content is not checked here.
CommandLineRequest ReadArguments(std::span<const std::string> arguments) {
    CommandLineRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Catches whatever cannot be "--" plus a name: "", "-", "--", "-o", "x.pdf". The size test
        // must come first within the inner condition, because front() needs a non-empty string.
        // "-o" is reported as an unknown option, while "-" and "--" are unexpected arguments.
        if (argument.size() <= 2 || argument.compare(0, 2, "--") != 0) {
            if (argument.size() > 1 && argument.front() == '-' && argument != "--")
                throw CommandLineError(UnknownOptionMessage(argument));
            throw CommandLineError(UnexpectedArgumentMessage(argument));
        }
        const std::size_t equals = argument.find('=');
        // For "--dpi=600" equals is 5, so three characters are taken: "dpi". Without "=", npos - 2
        // is still far beyond the end and substr stops at the end of the text. "--=x" gives an
        // empty name, which matches no option.
        const std::string_view name = std::string_view(argument).substr(2, equals - 2);
        const CommandLineOption* option = OptionNamed(name);
        if (!option)
            throw CommandLineError(
                UnknownOptionMessage(std::string_view(argument).substr(0, equals)));
        const std::string dashed = "--" + std::string(option->name);
        if (option->flag) {
            // Even "--quiet=" with nothing after it is refused. Repeating a switch is allowed, as
            // it sets the same flag again.
            if (equals != std::string::npos)
                throw CommandLineError(dashed + " takes no value");
            request.*(option->flag) = true;
            continue;
        }
        // Only the first "=" separates, so "--output=a=b.pdf" gives "a=b.pdf", and "--output="
        // gives an empty value that counts as given. A separate value may start with one dash,
        // which lets "-33.87" and "-" through; one starting with two dashes is taken for the next
        // option and has to be written with "=".
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && arguments[i + 1].compare(0, 2, "--") != 0) {
            // Steps past the value so that the loop does not read it again as an argument of its
            // own.
            value = arguments[++i];
        } else {
            std::string message = dashed;
            message.append(" needs a value: ").append(dashed).append(" ").append(option->valueName);
            throw CommandLineError(message);
        }
        if (option->values) {
            (request.*(option->values)).push_back(std::move(value));
            continue;
        }
        // Reached when flag and values are both null, and value is used without a test: a table
        // row with no member set would break here.
        std::optional<std::string>& slot = request.*(option->value);
        // Refused even if both texts are equal, or if the first was empty. The message quotes the
        // new value, so it has to be built before the move below.
        if (slot)
            throw CommandLineError(dashed + " is given twice (" + Quoted(*slot) + " and " +
                                   Quoted(value) + "); give it once");
        slot = std::move(value);
    }
    return request;
}

std::string HelpText() {
    std::string text =
        "Usage: Horolux --latitude DEGREES --longitude DEGREES [OPTION...] --output FILE\n"
        "       Horolux --place NAME [--place NAME...] [OPTION...] (--output FILE | --output-dir "
        "FOLDER)\n"
        "       Horolux   (without arguments: the window)\n"
        "Prints a paper sundial for one place on one day into a PDF, SVG or PNG file.\n"
        "Southern latitudes and western longitudes are negative numbers.\n\nOptions:\n";
    constexpr std::size_t helpColumn = 26, lineWidth = 79;
    for (const CommandLineOption& option : Options) {
        std::string line = "  --" + std::string(option.name);
        if (!option.valueName.empty())
            line += " " + std::string(option.valueName);
        // Pads to the help column, or by one space when the option's text already reaches it: 22
        // characters become 26, 30 become 31. The line therefore ends in a space in either case.
        line.resize(std::max(line.size() + 1, helpColumn), ' ');
        // The help's words wrapped under its column.
        std::string_view words = option.help;
        while (!words.empty()) {
            const std::size_t space = words.find(' ');
            const std::string_view word = words.substr(0, space);
            const std::size_t lineStart = line.rfind('\n') + 1; // npos + 1 is 0
            // Measures from the last line break, not from the start of the whole entry. After the
            // padding or a fresh indent the line ends in a space, so the first word there gets no
            // extra one.
            if (line.size() - lineStart + word.size() > lineWidth)
                line += "\n" + std::string(helpColumn, ' ');
            else if (line.back() != ' ')
                line += ' ';
            line += word;
            // The npos case needs its own branch: npos + 1 is 0, so substr would return the same
            // last word again and the loop would not end.
            words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
        }
        text += line + "\n";
    }
    return text;
}

std::string ZoneListText() {
    std::string text;
    // Reads the list the inputs themselves use, so a zone added there shows up here as well. The
    // last zone ends with a line break too.
    for (const std::string& zone : TheInputLists().zone)
        text += zone + "\n";
    return text;
}

} // namespace horolux
