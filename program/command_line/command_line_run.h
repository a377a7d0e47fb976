// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's run: the arguments read, the sheets planned and written
// over what the system answers, every message on one line, and the exit code.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/error.h"
#include "program/command_line/option_values.h"
#include "program/command_line/sheet_plan.h"
#include "program/model/sundial_model.h"

namespace horolux {

// How the command line ends.
enum ExitCode : int {
    ExitSuccess = 0,
    ExitFileNotWritten = 1,
    ExitRefused = 2,
};

// Every message of the command line starts with this, on standard error.
inline constexpr std::string_view MessagePrefix = "Horolux: ";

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
