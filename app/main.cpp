// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Horolux: prints a paper sundial for one place on one day.
//
// With any argument at all it runs the command line instead, which writes
// sheets into files, or refuses what it does not know, and opens no window:
// the desktop starts the window without arguments. That is decided before
// Qt sees the arguments, so none of them reaches Qt.
//
// Start-up makes the program's state, the main window (which fills its lists
// and starting values while it is created, and gives the latitude field the
// focus) and then the preview window, hidden, joins them, and runs the event
// loop until Exit or until the main window is closed. No exception crosses
// the event loop: the windows run their handlers through
// ExceptionSafeConnect and RunReported, which report what escapes them.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/display_guard.h"
#ifdef HOROLUX_COMMAND_LINE
#include "app/command_line_app.h"
#include "program/command_line/command_line_options.h"
#endif
#include "places/embedded_place_table.h"
#include "program/model/sundial_model.h"
#include "qt/Horolux_Unit1.h"
#include "qt/Horolux_Unit2.h"
#include "qt/app_icon.h"
#include "qt/connect_windows.h"

int main(int argc, char* argv[]) {
    try {
#ifdef HOROLUX_COMMAND_LINE
        const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
        if (!horolux::OpensTheWindow(arguments))
            return horolux::RunCommandLineProgram(arguments);
#endif
        horolux::DisplayGuard displayGuard;
        QApplication application(argc, argv);
        displayGuard.Release();
        QApplication::setWindowIcon(horolux::ApplicationIcon());

        horolux::SundialModel model;
        // The table is read on the first search, not at start-up.
        const horolux::places::EmbeddedGazetteer gazetteer;
        TForm1 mainWindow;
        TForm2 previewWindow;
        horolux::ConnectWindows(model, mainWindow, previewWindow);
        mainWindow.setGazetteer(&gazetteer);

        mainWindow.show();
        return application.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Horolux: %s\n", error.what());
    } catch (...) {
        std::fputs("Horolux: unexpected error\n", stderr);
    }
    return 1;
}
