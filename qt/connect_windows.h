// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two windows over one state: start-up makes the SundialModel,
// the main window and the preview window, and joins them here.
#pragma once

class TForm1;
class TForm2;

namespace horolux {

class SundialModel;

// Hands the model to both windows and joins them through their signals: the
// main window's preview action shows the preview window, and the preview's
// "Print" runs the main window's print action (reported where it fails). No
// window reaches into the other.
void ConnectWindows(SundialModel& model, TForm1& mainWindow, TForm2& previewWindow);

} // namespace horolux
