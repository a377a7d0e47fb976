// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/connect_windows.h"

#include "ui/Horolux_Unit1.h"
#include "ui/Horolux_Unit2.h"
#include "ui/exception_safe_connect.h"

namespace horolux {

void ConnectWindows(SundialModel& model, TForm1& mainWindow, TForm2& previewWindow) {
    mainWindow.setModel(&model);
    previewWindow.setModel(&model);
    QObject::connect(&mainWindow, &TForm1::previewRequested, &previewWindow, &TForm2::ShowModal);
    ExceptionSafeConnect(&previewWindow, &TForm2::printRequested, &mainWindow,
                         &TForm1::Button1Click);
}

} // namespace horolux
