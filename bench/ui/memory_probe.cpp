// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run in small: the application object, both windows as start-up
// makes them, one paint of each (offscreen), and the end. Measured from
// outside for its peak memory:
//   /usr/bin/time -v build/default/bench/ui/horolux_memory_probe
// ("Maximum resident set size").
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "bench/ui/first_paint.h"
#include "program/sundial_model.h"
#include "ui/Horolux_Unit1.h"
#include "ui/Horolux_Unit2.h"
#include "ui/connect_windows.h"

namespace {

void ShowUntilPainted(QWidget& window) {
    FirstPaint watch(&window);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    previewWindow->hide();

    previewWindow.reset();
    mainWindow.reset();
    return 0;
}
