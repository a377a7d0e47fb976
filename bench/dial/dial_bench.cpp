// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dial of the Paris day drawn through the Qt canvas: a screen preview, a
// 600 dpi page bitmap and a 1200 dpi PDF page.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

#include "bench/support/offscreen_main.h"
#include "core/sheet_span.h"
#include "dial/draw_dial.h"
#include "dial/paper.h"
#include "dial/year_sheet.h"
#include "dial/year_sheet_drawing.h"
#include "program/model/span_line.h"
#include "qt/qt_canvas.h"
#include "tests/support/paris_day.h"

namespace {

using horolux::DrawDial;
using horolux::QtCanvas;

const horolux::SunPathTable& ParisDay() {
    static const horolux::SunPathTable table = horolux::testing::ParisSunPath();
    return table;
}

void DrawIntoImage(benchmark::State& state, int width, int height, int dpi, bool antialiased) {
    QImage image(width, height, QImage::Format_RGB32);
    const horolux::DialTexts texts = horolux::testing::ParisTexts();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
        QtCanvas canvas(painter, dpi);
        DrawDial(canvas, width, height, dpi, ParisDay(), texts);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A preview redraw while the window is resized.
void BM_Preview1920x1080At96Dpi(benchmark::State& state) {
    DrawIntoImage(state, 1920, 1080, 96, state.range(0) != 0);
}
BENCHMARK(BM_Preview1920x1080At96Dpi)
    ->ArgName("antialiased")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The same preview as the program draws it now, with the shadow's tips of a
// stick for an A4 page: against the one above, what the tips, their note,
// the scale bar and the labels beside the dots cost.
void BM_Preview1920x1080WithTips(benchmark::State& state) {
    const bool antialiased = state.range(0) != 0;
    QImage image(1920, 1080, QImage::Format_RGB32);
    const horolux::DialTexts texts = horolux::testing::ParisTexts();
    const horolux::SunDay day = horolux::ComputeSunDay(horolux::testing::ParisRequest());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
        QtCanvas canvas(painter, 96);
        DrawDial(canvas, 1920, 1080, 96, day, texts,
                 horolux::StickRequest{std::nullopt,
                                       horolux::WholePaperPage(horolux::PaperKind::A4, 600)});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Preview1920x1080WithTips)
    ->ArgName("antialiased")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The year sheet on a 1080p screen, as pressing Preview makes it: the year's
// every day computed, its curves, stick and span for an A4 page, and the
// drawing; beside it (Arg 0) the drawing alone, of a sheet computed once.
void BM_YearSheet1920x1080(benchmark::State& state) {
    const bool compute = state.range(0) != 0;
    QImage image(1920, 1080, QImage::Format_RGB32);
    horolux::SunRequest request = horolux::testing::ParisRequest();
    request.date = {2027, 6, 15};
    horolux::DialTexts texts = horolux::testing::ParisTexts();
    const horolux::EllipseMm a4 = horolux::BaseEllipseOf(horolux::PaperKind::A4);
    horolux::YearSheet sheet = horolux::ComputeYearSheet(request, a4, std::nullopt);
    for (auto _ : state) {
        if (compute)
            sheet = horolux::ComputeYearSheet(request, a4, std::nullopt);
        texts.span = horolux::YearSpanLineText(sheet.span.first, sheet.span.last);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QtCanvas canvas(painter, 96);
        horolux::DrawYearSheet(canvas, 1920, 1080, 96, sheet, texts, true);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_YearSheet1920x1080)
    ->ArgName("with_compute")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The parts of the year sheet's computation: the year's days, and the span's
// other years.
void BM_YearSheetParts(benchmark::State& state) {
    horolux::SunRequest request = horolux::testing::ParisRequest();
    request.date = {2027, 6, 15};
    const horolux::EllipseMm a4 = horolux::BaseEllipseOf(horolux::PaperKind::A4);
    const horolux::YearSun sun = horolux::ComputeYearSun(request);
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(horolux::ComputeYearSun(request));
        else
            benchmark::DoNotOptimize(horolux::MeasureYearSpan(sun, a4, 26));
    }
}
BENCHMARK(BM_YearSheetParts)->ArgName("span")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What pressing Preview costs on a 1080p screen, the day's computation and
// the drawing, with and without the span line's 2 x 7 extra days (Paris in
// June): the difference is what the span adds to a preview. The drawing is
// the same in both (the span line's text is handed in).
void BM_PreviewAction1920x1080(benchmark::State& state) {
    const bool withSpan = state.range(0) != 0;
    QImage image(1920, 1080, QImage::Format_RGB32);
    const horolux::SunRequest inputs = horolux::testing::ParisRequest();
    horolux::DialTexts texts = horolux::testing::ParisTexts();
    texts.span = horolux::SpanLineText(horolux::SpanOfSheet(inputs));
    for (auto _ : state) {
        horolux::SunPathTable table;
        horolux::ComputeSunPath(inputs, table);
        if (withSpan)
            texts.span = horolux::SpanLineText(horolux::SpanOfSheet(inputs));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QtCanvas canvas(painter, 96);
        DrawDial(canvas, 1920, 1080, 96, table, texts);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PreviewAction1920x1080)
    ->ArgName("with_span")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// An A4 landscape page at 600 dpi, as a printer driver's bitmap.
void BM_PageA4At600Dpi(benchmark::State& state) {
    DrawIntoImage(state, 7016, 4961, 600, state.range(0) != 0);
}
BENCHMARK(BM_PageA4At600Dpi)->ArgName("antialiased")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// An A4 landscape PDF page at 1200 dpi, written to memory.
void BM_PdfA4At1200Dpi(benchmark::State& state) {
    const horolux::DialTexts texts = horolux::testing::ParisTexts();
    std::size_t bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(1200);
        QPainter painter(&pdf);
        QtCanvas canvas(painter, pdf.logicalDpiY());
        DrawDial(canvas, pdf.width(), pdf.height(), pdf.logicalDpiX(), ParisDay(), texts);
        painter.end();
        bytes = static_cast<std::size_t>(buffer.size());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfA4At1200Dpi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return horolux::bench::RunBenchmarksOffscreen<QGuiApplication>(argc, argv);
}
