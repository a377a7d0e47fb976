// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' speed, offscreen: the main window to its first paint, the
// preview's paint at full-HD size, and the print action from the accepted
// dialog until the job is in CUPS's hands (this one needs the default printer
// of scripts/with-cups-pdf).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <memory>

#include "bench/qt/first_paint.h"
#include "bench/support/offscreen_main.h"
#include "program/model/sundial_model.h"
#include "qt/Horolux_Unit1.h"
#include "qt/Horolux_Unit2.h"
#include "qt/bitmap_view.h"
#include "qt/connect_windows.h"
#include "qt/error_report.h"
#include "qt/platform.h"
#include "qt/qt_printer.h"
#include "tests/support/paris_day.h"

namespace {

using namespace horolux;

void PinDayAndZone() {
    SetTodayForTesting([] { return QDate(2006, 6, 21); });
    SetTimeZoneForTesting([] { return TimeZoneFacts{-60, true}; });
}

void EnterParis(TForm1& form) {
    form.Edit1->setText("48.867");
    form.Edit2->setText("2.333");
    form.ComboBox3->setCurrentIndex(1); // GMT+1
    form.ComboBox4->setCurrentIndex(0); // No
}

// The two windows as start-up makes them, with the Paris inputs.
struct Windows {
    Windows() {
        PinDayAndZone();
        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        ConnectWindows(model, *form1, *form2);
        EnterParis(*form1);
    }
    SundialModel model;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
};

void MainWindowToFirstPaint(benchmark::State& state) {
    PinDayAndZone();
    for (auto _ : state) {
        TForm1 form;
        FirstPaint watch(&form);
        form.show();
        while (!watch.painted)
            QCoreApplication::processEvents();
    }
}
BENCHMARK(MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

// The preview at a size whose image is 1920 x 1080, the table computed
// beforehand (the computation is not part of a paint).
bool ShowFullHdPreview(Windows& windows) {
    windows.model.ComputeSunPath(windows.form1->ReadInputs(), '.');
    // Sized once shown: a window's first size is fitted to the (small)
    // offscreen screen.
    windows.form2->show();
    QCoreApplication::processEvents();
    // The image keeps 8 + 16 + 5 pixels of the window's width and 16 + 16 + 48
    // of its height.
    windows.form2->resize(1920 + 29, 1080 + 80);
    QCoreApplication::processEvents();
    return windows.form2->Image1->size() == QSize(1920, 1080);
}

// The preview's paint handler: the dial drawn afresh on the bitmap at the
// screen's resolution.
void PreviewPaintHandlerFullHd(benchmark::State& state) {
    Windows windows;
    if (!ShowFullHdPreview(windows)) {
        state.SkipWithError("the image is not 1920 x 1080");
        return;
    }
    for (auto _ : state)
        windows.form2->FormPaint();
}
BENCHMARK(PreviewPaintHandlerFullHd)->Unit(benchmark::kMillisecond);

// The whole window repainted: the handler, then the image shown, the panel
// and the buttons.
void PreviewRepaintFullHd(benchmark::State& state) {
    Windows windows;
    if (!ShowFullHdPreview(windows)) {
        state.SkipWithError("the image is not 1920 x 1080");
        return;
    }
    for (auto _ : state)
        windows.form2->repaint();
}
BENCHMARK(PreviewRepaintFullHd)->Unit(benchmark::kMillisecond);

// The print action once the dialog is accepted: compute, landscape, the
// queue's resolution asked of CUPS, the rehearsal on a scratch PDF, the job,
// the drawing and the hand-over to CUPS. The page is laid out at the queue's
// own resolution (the counter "dpi"; 300 on the CUPS-PDF queue).
void PrintActionA4AtTheQueuesResolution(benchmark::State& state) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        state.SkipWithError("no default printer: run through scripts/with-cups-pdf");
        return;
    }
    Windows windows;
    QElapsedTimer sinceAccepted;
    QtPrinter& printer = windows.form1->printer();
    printer.device().setPageSize(QPageSize(QPageSize::A4));
    printer.SetDialogRunnerForTesting([&](QPrintDialog&) {
        sinceAccepted.start();
        return true;
    });
    for (auto _ : state) {
        try {
            windows.form1->Button1Click();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        state.SetIterationTime(static_cast<double>(sinceAccepted.nsecsElapsed()) * 1e-9);
    }
    state.counters["dpi"] = printer.device().resolution();
    printer.SetDialogRunnerForTesting({});
}
BENCHMARK(PrintActionA4AtTheQueuesResolution)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char* argv[]) {
    return horolux::bench::RunBenchmarksOffscreen<QApplication>(argc, argv);
}
