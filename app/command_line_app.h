// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the same executable: sheets written into PDF, SVG or
// PNG files with no window and no display.
#pragma once

#include <span>
#include <string>

namespace horolux {

// Runs the command line (program/command_line/command_line_run.h) over the arguments, without
// the program's name, and gives its exit code. Qt is started only when a
// sheet is to be made, on its offscreen platform and with none of these
// arguments: Qt's own options (-platform, --style) are not the command
// line's, and no display is ever needed.
int RunCommandLineProgram(std::span<const std::string> arguments);

} // namespace horolux
