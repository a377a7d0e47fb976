// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/command_line_run.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/sun_path.h"
#include "program/command_line/command_line_options.h"
#include "program/command_line/option_values.h"
#include "program/inputs/input_field.h"
#include "program/window/error_report_text.h"

namespace horolux {
namespace {

// A text on one line after the prefix, control characters escaped.
std::string OneLine(std::string_view text) {
    // The text is cut before it is escaped, so the limit counts what was typed and no escape is
    // cut in half.
    const std::string shortened = ShortenedForDisplay(text);
    std::string line(MessagePrefix);
    // Two hex digits of the low eight bits: 0x1b gives digits[1] and digits[11], "1b".
    const auto hex = [](unsigned value) {
        constexpr std::string_view digits = "0123456789abcdef";
        return std::string{digits[(value >> 4) & 15], digits[value & 15]};
    };
    for (std::size_t i = 0; i < shortened.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shortened[i]);
        // Past the end next is 0, which fails the range test below, so a final 0xc2 is copied as
        // it stands.
        const auto next =
            i + 1 < shortened.size() ? static_cast<unsigned char>(shortened[i + 1]) : 0u;
        if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            line += "\\x" + hex(byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // U+0080 to U+009F: controls too, which some terminals obey.
            line += "\\u00" + hex(next);
            ++i;
        } else {
            line += static_cast<char>(byte);
        }
    }
    return line;
}

// What the computation refused, in words that name what to change: the
// option, and the place when the sheet is one of several.
std::string RefusalOf(const SheetJob& job, const std::exception_ptr& error) {
    // Empty for a sheet given by coordinates; the no-sun message looks at this to choose how its
    // sentence begins.
    const std::string place = job.placeName.empty() ? "" : job.placeName + ": ";
    // The pointer alone does not tell the exception's type, so it is thrown again and sorted by
    // the handlers. The first that matches wins, so the catch-all has to stay last.
    try {
        std::rethrow_exception(error);
    } catch (const InputError& refused) {
        return place + std::string(FieldOf(refused.field()).option) + ": " + refused.what();
    } catch (const NoSunError&) {
        const std::string when =
            " on " + job.inputs.day + " " + job.inputs.month + " " + job.inputs.year;
        return place.empty() ? "The sun does not rise there" + when
                             : place + "the sun does not rise there" + when;
    } catch (...) {
        return place + ErrorMessage(std::current_exception());
    }
}

// Writes one sheet; the exit code it earns.
int WriteOneSheet(const SheetJob& job, bool quiet, CommandLineSystem& system) {
    // Said before the refusal is looked at, so that a refused sheet still tells which of several
    // matches was taken.
    if (!job.chosenPlace.empty() && !quiet)
        system.Say(OneLine(job.chosenPlace)); // news, not an error: no full stop
    // This comes before the path is used: PlanSheets leaves job.path empty for a place it did not
    // find when --output-dir was given.
    if (job.refusal) {
        system.Say(MessageLine(*job.refusal));
        return ExitRefused;
    }
    // StandardOutputName is skipped, as the check would otherwise look for a file named "-". A
    // path that cannot be replaced is refused before the computation is run.
    if (job.path != StandardOutputName) {
        const std::string why = WhyNotReplaceable(job.path);
        if (!why.empty()) {
            system.Say(MessageLine(FileNotWrittenMessage(job.path, why)));
            return ExitFileNotWritten;
        }
    }
    // Each sheet gets a model of its own, so no place, stick or result passes from one job of a
    // batch to the next.
    SundialModel model;
    model.SetFoundPlace(job.foundPlace);
    model.SetStick(job.stickMm);
    model.SetSheet(job.sheet);
    try {
        // The command line's numbers are written with ".", whatever the language.
        model.ComputeSunPath(job.inputs, '.');
    } catch (...) {
        // Whatever the computation throws counts as a refusal of this sheet, exit code 2, and the
        // batch goes on.
        system.Say(MessageLine(RefusalOf(job, std::current_exception())));
        return ExitRefused;
    }
    // FileNotWrittenError is caught through its base class. An exception that is no HoroluxError
    // leaves RunCommandLine too and ends the batch.
    try {
        system.WriteSheet(job, model);
    } catch (const HoroluxError& error) {
        system.Say(MessageLine(error.what()));
        return ExitFileNotWritten;
    }
    return ExitSuccess;
}

// The error_code form answers false for a missing or unreadable path instead of throwing. It
// follows links, so a link to a folder counts as a folder here, unlike in WhyNotReplaceable.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::string FileNotWrittenMessage(std::string_view path, std::string_view reason) {
    if (path == StandardOutputName)
        return "Cannot write to standard output: " + std::string(reason);
    return "Cannot write '" + std::string(path) + "': " + std::string(reason);
}

std::string WhyNotReplaceable(const std::string& path) {
    std::error_code error;
    // symlink_status looks at the link itself; status would follow it and report the target, and
    // the symlink case would not be reached for a link to a file. With the error_code a failure
    // comes back as file_type::none, not as an exception.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular:
        return {};
    case std::filesystem::file_type::directory:
        return "it is a folder";
    case std::filesystem::file_type::symlink:
        return "it is a symbolic link; name the file itself";
    case std::filesystem::file_type::none: // the folder could not be read: the writing says why
        return {};
    default:
        return "it is not a regular file (a device, a pipe or a socket)";
    }
}

std::string MessageLine(std::string_view message) {
    return OneLine(ErrorReportText(message));
}

int RunCommandLine(std::span<const std::string> arguments, std::string_view version,
                   CommandLineSystem& system) {
    CommandLineRequest request;
    // Nothing has been asked of the system yet: a refused argument ends the run before Sources is
    // called.
    try {
        request = ReadArguments(arguments);
    } catch (const CommandLineError& error) {
        system.Say(MessageLine(error.what()));
        return ExitRefused;
    }
    // Shared by the three requests that only print. When standard output fails, the message goes
    // through Say, which uses standard error.
    const auto print = [&](const std::string& text) {
        if (system.WriteOut(text))
            return ExitSuccess;
        system.Say(MessageLine(FileNotWrittenMessage(StandardOutputName, "the write failed")));
        return ExitFileNotWritten;
    };
    // The order decides when several are given: help, then version, then the zone list. Each
    // returns before PlanSheets, so the values of other options are not checked.
    if (request.help)
        return print(HelpText());
    if (request.version)
        return print("Horolux " + std::string(version) + "\n");
    if (request.listZones)
        return print(ZoneListText());

    std::vector<SheetJob> jobs;
    try {
        // A CommandLineError here refuses the whole run before a file is written. A place that is
        // not found does not throw; it becomes that job's refusal.
        jobs = PlanSheets(request, system.Sources());
    } catch (const CommandLineError& error) {
        system.Say(MessageLine(error.what()));
        return ExitRefused;
    }
    // Said once, not once for each place.
    if (request.outputDirectory && !IsFolder(*request.outputDirectory)) {
        system.Say(MessageLine("Cannot write into '" + *request.outputDirectory +
                               "': there is no such folder"));
        return ExitFileNotWritten;
    }
    // Two flags instead of the last code, so the result does not depend on the order of the
    // places: codes 1, 2, 0 end in 2, and codes 1, 0 end in 1.
    bool refused = false, notWritten = false;
    for (const SheetJob& job : jobs) {
        const int code = WriteOneSheet(job, request.quiet, system);
        refused = refused || code == ExitRefused;
        notWritten = notWritten || code == ExitFileNotWritten;
    }
    return refused ? ExitRefused : notWritten ? ExitFileNotWritten : ExitSuccess;
}

} // namespace horolux
