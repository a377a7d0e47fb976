// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the same executable: sheets written into PDF, SVG or
// PNG files with no window and no display.
#pragma once

namespace horolux {

// Whether the arguments ask for the command line rather than the window: any
// long option ("--..."), or -h, -? or -v. Qt's own one-dash options
// (-platform, -style) still go to the window.
bool WantsCommandLine(int argc, char* argv[]);

// Runs the command line and gives the exit code: 0 done, 2 a refused input
// or an unknown option, 1 a file that could not be written.
int RunCommandLine(int argc, char* argv[]);

} // namespace horolux
