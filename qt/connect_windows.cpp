// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/connect_windows.h"

#include "qt/Horolux_Unit1.h"
#include "qt/Horolux_Unit2.h"
#include "qt/exception_safe_connect.h"
#include "qt/qt_printer.h"

namespace horolux {

void ConnectWindows(SundialModel& model, TForm1& mainWindow, TForm2& previewWindow) {
    mainWindow.setModel(&model);
    previewWindow.setModel(&model);
    // The preview lays out the page Print will print on.
    previewWindow.setPrinterPage([&mainWindow] { return mainWindow.printer().PreviewPage(); });
    QObject::connect(&mainWindow, &TForm1::previewRequested, &previewWindow, &TForm2::ShowModal);
    ExceptionSafeConnect(&previewWindow, &TForm2::printRequested, &mainWindow,
                         &TForm1::Button1Click);
}

} // namespace horolux
