// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run in small: the application object, both windows as start-up
// makes them, one paint of each (offscreen), and the end. Measured from
// outside for its peak memory:
//   /usr/bin/time -v build/default/bench/qt/horolux_memory_probe
// ("Maximum resident set size").
//
// With --preview-sizes the preview is then put through the stress test's
// thousand window sizes, and the probe prints its peak resident size after
// the first hundred (once the caches and the allocator have settled) and at
// the end: the growth a test cannot check, as it depends on the machine's
// load.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "bench/qt/first_paint.h"
#include "program/model/sundial_model.h"
#include "qt/Horolux_Unit1.h"
#include "qt/Horolux_Unit2.h"
#include "qt/connect_windows.h"
#include "tests/support/preview_sizes.h"

namespace {

void ShowUntilPainted(QWidget& window) {
    FirstPaint watch(&window);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The peak resident size of the process so far (VmHWM), in MB.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void PutThroughSizes(QWidget& preview) {
    constexpr int Repeats = 1000, SettledAfter = 100;
    const auto round = horolux::testing::RoundOfPreviewSizes(50);
    double settled = 0;
    for (int resize = 1; resize <= Repeats; ++resize) {
        preview.resize(round[static_cast<size_t>(resize - 1) % round.size()]);
        QCoreApplication::processEvents();
        preview.repaint();
        if (resize == SettledAfter)
            settled = PeakResidentMb();
    }
    const double last = PeakResidentMb();
    std::printf("peak resident: %.1f MB after %d sizes, %.1f MB after %d (%+.2f MB)\n", settled,
                SettledAfter, last, Repeats, last - settled);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    horolux::SundialModel model;
    auto mainWindow = std::make_unique<TForm1>();
    auto previewWindow = std::make_unique<TForm2>();
    horolux::ConnectWindows(model, *mainWindow, *previewWindow);

    ShowUntilPainted(*mainWindow);
    // The preview as Preview shows it (without its modal loop), for Paris on
    // 21 June 2006.
    mainWindow->Edit1->setText("48.867");
    mainWindow->Edit2->setText("2.333");
    mainWindow->Edit3->setText("0");
    mainWindow->ComboBox1->setCurrentIndex(20); // 21
    mainWindow->ComboBox5->setCurrentIndex(5);  // Jun
    mainWindow->ComboBox2->setCurrentIndex(6);  // 2006
    mainWindow->ComboBox3->setCurrentIndex(1);  // GMT+1
    mainWindow->ComboBox4->setCurrentIndex(0);  // No
    model.ComputeSunPath(mainWindow->ReadInputs(), '.');
    ShowUntilPainted(*previewWindow);
    if (argc > 1 && std::strcmp(argv[argc - 1], "--preview-sizes") == 0)
        PutThroughSizes(*previewWindow);
    previewWindow->hide();

    previewWindow.reset();
    mainWindow.reset();
    return 0;
}
