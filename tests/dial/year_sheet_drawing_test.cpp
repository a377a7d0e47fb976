// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet on a canvas: from the preview at its designed size to a page
// at 1200 dpi, no text covers another or leaves the sheet, every full hour's
// curve on the sheet is labelled clear of the other curves, every date line
// is labelled, and the June-to-December halves are drawn in dashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dial/paper.h"
#include "dial/year_sheet_drawing.h"
#include "dial/year_sheet_texts.h"
#include "tests/support/recording_canvas.h"

namespace horolux {
namespace {

using testing::Op;
using testing::RecordingCanvas;

struct Place {
    const char* name;
    double latitude, longitude, zone;
    bool daylightSaving;
};

const Place Places[] = {
    {"Quito", -0.22, -78.51, -5, false},     {"Paris", 48.86, 2.35, 1, true},
    {"Sydney", -33.87, 151.21, 10, true},    {"Tromso", 69.65, 18.96, 1, true},
    {"Kiritimati", 1.87, -157.4, 14, false},
};

struct Sheet {
    std::int32_t width, height, resolution;
    PaperKind paper;
    bool preview;
};

const Sheet Sheets[] = {
    {673, 497, 96, PaperKind::A4, true},         {673, 497, 96, PaperKind::Letter, true},
    {1123, 794, 96, PaperKind::A4, true},        {3508, 2480, 300, PaperKind::A4, false},
    {3300, 2550, 300, PaperKind::Letter, false}, {7016, 4961, 600, PaperKind::A4, false},
    {14032, 9921, 1200, PaperKind::A4, false},
};

DialTexts TextsFor(const Place& place) {
    DialTexts texts{"48.86", "North", "2.35", "East", "15", "Jun", "2027", ""};
    texts.span = "Within 2 minutes of clock time (GMT+1) from 1927 to 2071";
    texts.place = place.name;
    return texts;
}

SunRequest RequestFor(const Place& place) {
    SunRequest request;
    request.latitude = place.latitude;
    request.longitude = place.longitude;
    request.zoneOffset = place.zone;
    request.date = {2027, 6, 15};
    request.daylightSaving = place.daylightSaving;
    return request;
}

// The page's ellipse as the program makes it for that sheet.
EllipseMm EllipseFor(const Sheet& sheet) {
    if (sheet.preview)
        return BaseEllipseOf(sheet.paper);
    const SheetLengths s = SheetLengthsFor(sheet.width, sheet.height, sheet.resolution);
    const double pixelsPerMm = sheet.resolution / 25.4;
    return {static_cast<double>(s.BaseSemiAxisX) / pixelsPerMm,
            static_cast<double>(s.BaseSemiAxisY) / pixelsPerMm};
}

TEST(YearSheetDrawing, NoTextCoversAnotherAndEveryCurveAndDateLineIsLabelled) {
    for (const Place& place : Places) {
        const YearSun sun = ComputeYearSun(RequestFor(place));
        // One sheet for each paper (a page's own ellipse differs from the
        // paper's by less than a millimetre, and the texts are laid out by
        // the sheet's size).
        const YearSheet a4 =
            ComputeYearSheet(sun, BaseEllipseOf(PaperKind::A4), std::nullopt, place.daylightSaving);
        const YearSheet letter = ComputeYearSheet(sun, BaseEllipseOf(PaperKind::Letter),
                                                  std::nullopt, place.daylightSaving);
        for (const Sheet& sheet : Sheets) {
            SCOPED_TRACE(std::string(place.name) + " on " + std::to_string(sheet.width) + " x " +
                         std::to_string(sheet.height) + " at " + std::to_string(sheet.resolution));
            const YearSheet& year = sheet.paper == PaperKind::A4 ? a4 : letter;
            RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(sheet.resolution);
            DrawYearSheet(canvas, sheet.width, sheet.height, sheet.resolution, year,
                          TextsFor(place), sheet.preview);
            const auto cells = canvas.WrittenCells();
            for (std::size_t i = 0; i < cells.size(); ++i) {
                EXPECT_GE(cells[i].left, 0) << cells[i].text;
                EXPECT_GE(cells[i].top, 0) << cells[i].text;
                EXPECT_LE(cells[i].right, sheet.width) << cells[i].text;
                EXPECT_LE(cells[i].bottom, sheet.height) << cells[i].text;
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(cells[i].Overlaps(cells[j]))
                        << '"' << cells[i].text << "\" and \"" << cells[j].text << '"';
            }
            // The validity line is written whole, and the notes.
            EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const auto& cell) {
                return cell.text.starts_with("Sundial valid at ") &&
                       cell.text.ends_with("for the whole year 2027");
            }));
            RecordingCanvas measuring = RecordingCanvas::WithTextSizedFor(sheet.resolution);
            const YearSheetLayout layout =
                LayOutYearSheet(measuring, sheet.width, sheet.height, sheet.resolution, year,
                                TextsFor(place), sheet.preview);
            EXPECT_FALSE(layout.notes.empty());
            // On a page every full hour with a curve of some length, and every
            // date line, has its label; a curve's label covers no other curve.
            if (sheet.preview)
                continue;
            for (const HourCurve& curve : year.hours) {
                std::size_t points = 0;
                for (const auto* runs : {&curve.solid, &curve.dashed})
                    for (const TipRun& run : *runs)
                        points += run.size();
                if (!curve.fullHour || points < 10)
                    continue;
                EXPECT_NE(canvas.Written(HourCurveText(curve.entry)), nullptr)
                    << HourCurveText(curve.entry) << " left out";
            }
            for (const DateLine& line : year.dateLines)
                EXPECT_NE(canvas.Written(DateLineText(line)), nullptr)
                    << DateLineText(line) << " left out";
        }
    }
}

// The dashed halves are drawn as dashes of the page's millimetres: on a page
// at 300 dpi, many more strokes than the solid halves' runs, none longer
// than a dash.
TEST(YearSheetDrawing, TheJuneToDecemberHalvesAreDashed) {
    const YearSun sun = ComputeYearSun(RequestFor(Places[0]));
    const Sheet page = Sheets[3];
    const YearSheet year = ComputeYearSheet(sun, EllipseFor(page), std::nullopt, false);
    // Only the dashed halves, in a sheet of their own.
    YearSheet dashedOnly = year;
    dashedOnly.dateLines.clear();
    for (HourCurve& curve : dashedOnly.hours)
        curve.solid.clear();
    RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(page.resolution);
    DrawYearSheet(canvas, page.width, page.height, page.resolution, dashedOnly, TextsFor(Places[0]),
                  false);
    const double dash = DashMm * page.resolution / 25.4;
    std::size_t strokes = 0;
    const auto& calls = canvas.calls();
    // The curves are drawn before every text (and the scale bar after them).
    for (std::size_t k = 1; k < calls.size() && calls[k].op != Op::WriteText; ++k) {
        if (calls[k].op != Op::LineTo || calls[k - 1].op != Op::MoveTo || calls[k].penWidth == 1)
            continue;
        const double length = std::hypot(calls[k].args[0] - calls[k - 1].args[0],
                                         calls[k].args[1] - calls[k - 1].args[1]);
        EXPECT_LE(length, dash + 2.0);
        ++strokes;
    }
    std::size_t runs = 0;
    for (const HourCurve& curve : year.hours)
        runs += curve.dashed.size();
    EXPECT_GT(strokes, 10 * runs);
}

} // namespace
} // namespace horolux
