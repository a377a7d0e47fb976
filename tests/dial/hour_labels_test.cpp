// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock-time labels never cover each other: half hours give way, full
// hours move outward along their lines, and every other label keeps its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/angle.h"
#include "dial/dial_geometry.h"
#include "dial/draw_dial.h"
#include "dial/hour_labels.h"
#include "dial/sheet_layout.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

using testing::CanvasCall;
using testing::Op;
using testing::RecordingCanvas;
using Cell = RecordingCanvas::TextCell;

constexpr std::size_t At(int hour, int minute) {
    return static_cast<std::size_t>((hour * 60 + minute) / 5);
}

SunPathTable NoSun() {
    SunPathTable t;
    t.fill(BelowHorizon);
    return t;
}

DialTexts Texts() {
    return testing::ParisTexts();
}

struct Sheet {
    std::int32_t width, height, resolution;
};
constexpr Sheet Landscape600{6000, 4000, 600};

RecordingCanvas Draw(const SunPathTable& table, Sheet sheet = Landscape600,
                     RecordingCanvas canvas = {}) {
    DrawDial(canvas, sheet.width, sheet.height, sheet.resolution, table, Texts());
    return canvas;
}

// Where a label is written when it is the only one on the sheet: its designed
// place.
std::vector<std::int32_t> AloneAt(std::size_t entry, double azimuth, Sheet sheet = Landscape600) {
    SunPathTable t = NoSun();
    t[entry] = azimuth;
    const RecordingCanvas canvas = Draw(t, sheet);
    const auto writes = canvas.Only(Op::WriteText);
    EXPECT_EQ(writes.size(), 5u); // North, South, the label, the two foot lines
    return writes.size() == 5u ? writes[2].args : std::vector<std::int32_t>{};
}

std::size_t LinesDrawn(const RecordingCanvas& canvas) {
    return canvas.Only(Op::LineTo).size() - 10; // less the compass cross
}

std::optional<Cell> CellOf(const RecordingCanvas& canvas, const std::string& text) {
    for (const Cell& c : canvas.WrittenCells())
        if (c.text == text)
            return c;
    return std::nullopt;
}

TEST(HourLabels, HalfHourGivesWayToAFullHourBeforeOrAfterIt) {
    // Three moments pointing almost the same way: both half hours' labels
    // would lie on the 12:00 label.
    SunPathTable t = NoSun();
    t[At(11, 30)] = 0.3;
    t[At(12, 0)] = 0.0;
    t[At(12, 30)] = -0.3;
    const RecordingCanvas canvas = Draw(t);
    EXPECT_EQ(canvas.Written("11:30"), nullptr);
    EXPECT_EQ(canvas.Written("12:30"), nullptr);
    const CanvasCall* noon = canvas.Written("12:00");
    ASSERT_NE(noon, nullptr);
    EXPECT_EQ(noon->args, AloneAt(At(12, 0), 0.0));
    EXPECT_EQ(LinesDrawn(canvas), 3u) << "every line stays";
}

TEST(HourLabels, HalfHourGivesWayToAnEarlierHalfHour) {
    SunPathTable t = NoSun();
    t[At(12, 30)] = 0.0;
    t[At(13, 30)] = -0.3;
    const RecordingCanvas canvas = Draw(t);
    const CanvasCall* first = canvas.Written("12:30");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->args, AloneAt(At(12, 30), 0.0));
    EXPECT_EQ(canvas.Written("13:30"), nullptr);
    EXPECT_EQ(LinesDrawn(canvas), 2u);
}

TEST(HourLabels, HalfHoursClearOfOthersStay) {
    // A quarter turn apart: nothing crowds.
    SunPathTable t = NoSun();
    t[At(11, 30)] = 45.0;
    t[At(12, 0)] = 0.0;
    t[At(12, 30)] = -45.0;
    const RecordingCanvas canvas = Draw(t);
    for (const auto& [entry, azimuth, text] :
         {std::tuple{At(11, 30), 45.0, "11:30"}, std::tuple{At(12, 0), 0.0, "12:00"},
          std::tuple{At(12, 30), -45.0, "12:30"}}) {
        const CanvasCall* label = canvas.Written(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->args, AloneAt(entry, azimuth)) << text;
    }
}

TEST(HourLabels, LaterFullHourMovesOutwardAlongItsLineUntilClear) {
    SunPathTable t = NoSun();
    t[At(12, 0)] = 0.0;
    t[At(13, 0)] = -0.5;
    const RecordingCanvas canvas = Draw(t);
    const CanvasCall* noon = canvas.Written("12:00");
    const CanvasCall* one = canvas.Written("13:00");
    ASSERT_TRUE(noon && one);
    EXPECT_EQ(noon->args, AloneAt(At(12, 0), 0.0)) << "the earlier one stays";

    // Font and look as designed.
    EXPECT_EQ(one->fontSize, 14);
    EXPECT_TRUE(one->bold);
    const Cell noonCell = *CellOf(canvas, "12:00");
    const Cell oneCell = *CellOf(canvas, "13:00");
    EXPECT_FALSE(oneCell.Overlaps(noonCell));
    // Straight up the sheet, it stops as soon as it is clear: its bottom edge
    // half a millimetre (11 pixels at 600 dpi) above the top edge of the
    // 12:00 cell, or a pixel more, so that the two never read as one text.
    const Length clearance = TextClearance(SheetLengthsFor(6000, 4000, 600));
    EXPECT_EQ(clearance, 11);
    EXPECT_GE(noonCell.top - oneCell.bottom, clearance);
    EXPECT_LE(noonCell.top - oneCell.bottom, clearance + 1);

    // Still on its own line, carried on beyond the line's end: the centre of
    // its cell on the ray of its direction (a page angle of 270.5 degrees).
    const std::vector<std::int32_t> designed = AloneAt(At(13, 0), -0.5);
    const double angle = 270.5 * DegreeFactor;
    const double cx = (oneCell.left + oneCell.right) / 2.0 - 3000.0;
    const double cy = (oneCell.top + oneCell.bottom) / 2.0 - 2000.0;
    EXPECT_NEAR(cx * std::sin(angle) - cy * std::cos(angle), 0.0, 1.5) << "off its ray";
    EXPECT_LT(oneCell.top, designed[1]) << "further out than designed";

    // Drawn right after its own line, as before.
    const auto& calls = canvas.calls();
    std::size_t lines = 0;
    for (const CanvasCall& c : calls) {
        if (c.op == Op::LineTo)
            ++lines;
        if (c.op == Op::WriteText && c.text == "13:00") {
            EXPECT_EQ(lines, 10u + 2u);
        }
    }
}

TEST(HourLabels, EllipseShrinksToKeepTheMarginAndFullHoursWithoutRoomAreLeftOut) {
    // 600 x 480 at 96 dpi (a margin of 38): pointing straight up, the 12:00
    // label's cell (fake metrics 75 x 28) would have its top 31 pixels below
    // the sheet's edge. The ellipse shrinks by the 7 pixels that bring it to
    // the margin. 13:00 and 14:00, on the same line, would have to move
    // outward past the margin: they are left out, their lines stay.
    const Sheet small{600, 480, 96};
    SunPathTable t = NoSun();
    t[At(12, 0)] = 0.0;
    t[At(13, 0)] = 0.0;
    t[At(14, 0)] = 0.0;
    const RecordingCanvas canvas = Draw(t, small);
    const auto twelve = CellOf(canvas, "12:00");
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->top, 38);
    EXPECT_EQ(canvas.Written("13:00"), nullptr);
    EXPECT_EQ(canvas.Written("14:00"), nullptr);
    EXPECT_EQ(LinesDrawn(canvas), 3u);
    const auto strokes = canvas.Strokes();
    ASSERT_EQ(strokes.size(), 13u);
    const SheetLengths designed = SheetLengthsFor(600, 480, 96);
    EXPECT_EQ(strokes[10].y1, 240 - (designed.BaseSemiAxisY - 7 + designed.HourExtension));

    // A sheet whose ellipse cannot shrink (lines no shorter than half a
    // centimetre): the label that would leave the margin is left out.
    const RecordingCanvas low = Draw(t, Sheet{600, 400, 96});
    EXPECT_EQ(low.Written("12:00"), nullptr);
    EXPECT_EQ(LinesDrawn(low), 3u);
}

// Where the designed label of an entry is centred: on its ray, beyond the
// base ellipse by its line's reach (a half hour's a further half-hour reach),
// the gap and half its text's width, found by plain geometry.
struct Spot {
    double x, y;
};
Spot DesignedCentre(double azimuth, bool fullHour, std::int32_t textWidth, const SheetLengths& s) {
    // Whole pixels, as the layout counts them: half a text's width rounds down.
    const Length extension =
        (fullHour ? s.HourExtension : 2 * s.HalfHourExtension) + s.LabelGap + textWidth / 2;
    const double a = static_cast<double>(s.BaseSemiAxisX + extension);
    const double b = static_cast<double>(s.BaseSemiAxisY + extension);
    const double angle = Normalize360(270.0 - azimuth) * DegreeFactor;
    const double c = std::cos(angle), n = std::sin(angle);
    const double r = 1.0 / std::sqrt(c * c / (a * a) + n * n / (b * b));
    return {static_cast<double>(s.CentreX) + r * c, static_cast<double>(s.CentreY) + r * n};
}

bool IsClockTime(const std::string& text) {
    return text.ends_with(":00") || text.ends_with(":30");
}

const Sheet CrowdingSheets[] = {
    {3508, 2480, 300}, // A4 landscape at 300 dpi
    {7016, 4961, 600}, // and at 600 dpi
    {1123, 794, 96},   // a large preview
    {673, 497, 96},    // the preview at its designed size
    {500, 400, 96},    // a small preview
};

TEST(HourLabels, NoTwoTextsOverlapOnCrowdedDays) {
    for (const testing::SampleDay& day : testing::CrowdingDays()) {
        const SunPathTable t = testing::SunPathOf(day);
        std::size_t up = 0;
        for (double az : t)
            up += az != BelowHorizon;
        for (const Sheet sheet : CrowdingSheets) {
            SCOPED_TRACE(day.name + " on " + std::to_string(sheet.width) + " x " +
                         std::to_string(sheet.height) + " at " + std::to_string(sheet.resolution));
            RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(sheet.resolution);
            DrawDial(canvas, sheet.width, sheet.height, sheet.resolution, t, day.texts);
            const std::vector<Cell> cells = canvas.WrittenCells();
            for (std::size_t i = 0; i < cells.size(); ++i)
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(cells[i].Overlaps(cells[j]))
                        << '"' << cells[i].text << "\" and \"" << cells[j].text << '"';
            std::size_t labels = 0;
            for (const Cell& c : cells) {
                if (!IsClockTime(c.text))
                    continue;
                ++labels;
                EXPECT_GE(c.left, 0) << c.text;
                EXPECT_GE(c.top, 0) << c.text;
                EXPECT_LE(c.right, sheet.width) << c.text;
                EXPECT_LE(c.bottom, sheet.height) << c.text;
            }
            EXPECT_GT(labels, 0u);
            if (SheetLengthsFor(sheet.width, sheet.height, sheet.resolution)
                    .HasRoomForShadowLines()) {
                EXPECT_EQ(LinesDrawn(canvas), up);
            }
        }
    }
}

TEST(HourLabels, ParisJuneOnA4KeepsItsLabelsAtTheirPlaces) {
    const testing::SampleDay day = testing::ParisJune();
    const SunPathTable t = testing::SunPathOf(day);
    for (const Sheet sheet : {Sheet{3508, 2480, 300}, Sheet{7016, 4961, 600}}) {
        SCOPED_TRACE(sheet.resolution);
        RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(sheet.resolution);
        DrawDial(canvas, sheet.width, sheet.height, sheet.resolution, t, day.texts);
        // Designed around the ellipse as laid out: it shrinks a little so that
        // the morning and evening labels keep the sheet's margin.
        RecordingCanvas measuring = RecordingCanvas::WithTextSizedFor(sheet.resolution);
        const SheetLengths s =
            LayOutSheet(measuring, sheet.width, sheet.height, sheet.resolution, t, day.texts)
                .lengths;
        const SheetLengths full = SheetLengthsFor(sheet.width, sheet.height, sheet.resolution);
        EXPECT_LT(full.BaseSemiAxisY - s.BaseSemiAxisY, full.PixelsPerCm);
        std::size_t labels = 0, fullHours = 0;
        for (const Cell& c : canvas.WrittenCells()) {
            if (!IsClockTime(c.text))
                continue;
            ++labels;
            const int hour = std::stoi(c.text);
            const bool fullHour = c.text.ends_with(":00");
            fullHours += fullHour;
            const double azimuth = t[At(hour, fullHour ? 0 : 30)];
            const Spot designed = DesignedCentre(azimuth, fullHour, c.right - c.left, s);
            const std::int32_t centreX = c.left + (c.right - c.left) / 2;
            const std::int32_t centreY = c.top + (c.bottom - c.top) / 2;
            EXPECT_NEAR(centreX, designed.x, 1.0) << c.text;
            EXPECT_NEAR(centreY, designed.y, 1.0) << c.text;
        }
        // All 16 full hours and the half hours but 20:30, which would come
        // within half a millimetre of 20:00.
        EXPECT_GE(labels, 31u);
        EXPECT_EQ(fullHours, 16u);
    }
}

} // namespace
} // namespace horolux

namespace horolux {
namespace {

// Every preview the window can show, from a sliver to the designed size, with
// screen-sized text: the compass words are always there and nothing covers
// them (no label, no arc), no text covers another, labels keep the margin, and
// the validity line is whole or absent.
TEST(SmallPreviews, CompassWordsStayAndNoTextIsCoveredOrCut) {
    const std::string validityStart = "Sundial valid at";
    for (const testing::SampleDay& day : testing::RoundTheWorldDays()) {
        const SunPathTable t = testing::SunPathOf(day);
        DialTexts texts = day.texts;
        texts.span = "Within 2.5 minutes of clock time from 14 Jun to 28 Jun 2006";
        for (std::int32_t width = 200; width <= 700; width += 25) {
            for (std::int32_t height = 120; height <= 520; height += 20) {
                SCOPED_TRACE(day.name + " on " + std::to_string(width) + " x " +
                             std::to_string(height));
                RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(96);
                DrawDial(canvas, width, height, 96, t, texts);
                const std::vector<Cell> cells = canvas.WrittenCells();
                ASSERT_GE(cells.size(), 2u);
                EXPECT_EQ(cells[0].text, "North");
                EXPECT_EQ(cells[1].text, "South");
                for (std::size_t i = 0; i < cells.size(); ++i)
                    for (std::size_t j = i + 1; j < cells.size(); ++j)
                        ASSERT_FALSE(cells[i].Overlaps(cells[j]))
                            << '"' << cells[i].text << "\" and \"" << cells[j].text << '"';
                for (const Cell& c : cells) {
                    if (IsClockTime(c.text)) {
                        EXPECT_GE(c.left, 38) << c.text;
                        EXPECT_GE(c.top, 38) << c.text;
                        EXPECT_LE(c.right, width - 38) << c.text;
                        EXPECT_LE(c.bottom, height - 38) << c.text;
                    }
                    if (c.text.starts_with(validityStart)) {
                        EXPECT_LE(c.right, width - 38);
                        EXPECT_GE(c.top, 38);
                    }
                }
                // Every arc passes outside the compass words: its box's top
                // above "North", its bottom below "South".
                for (const CanvasCall& arc : canvas.Only(Op::Arc)) {
                    EXPECT_LT(arc.args[1], cells[0].top);
                    EXPECT_GT(arc.args[3], cells[1].bottom);
                }
            }
        }
    }
}

// The sheet is drawn exactly as laid out: every text at its cell.
TEST(SheetLayout, TheDrawingWritesEachTextWhereTheLayoutPutIt) {
    for (const testing::SampleDay& day : testing::RoundTheWorldDays()) {
        SCOPED_TRACE(day.name);
        const SunPathTable t = testing::SunPathOf(day);
        RecordingCanvas measuring = RecordingCanvas::WithTextSizedFor(96);
        const SheetLayout layout = LayOutSheet(measuring, 686, 513, 96, t, day.texts);
        std::vector<std::pair<std::string, TextCell>> expected;
        for (const PlacedText& c : layout.compass)
            expected.emplace_back(c.text, c.cell);
        for (const HourLabel& l : layout.labels)
            if (l.shown)
                expected.emplace_back(l.text, l.cell);
        for (const PlacedText& f : layout.foot.lines)
            expected.emplace_back(f.text, f.cell);

        RecordingCanvas canvas = RecordingCanvas::WithTextSizedFor(96);
        DrawDial(canvas, 686, 513, 96, t, day.texts);
        const std::vector<Cell> cells = canvas.WrittenCells();
        ASSERT_EQ(cells.size(), expected.size());
        for (const auto& [text, cell] : expected) {
            const auto found =
                std::find_if(cells.begin(), cells.end(),
                             [&wanted = text](const Cell& c) { return c.text == wanted; });
            ASSERT_NE(found, cells.end()) << text;
            EXPECT_EQ(found->left, cell.left) << text;
            EXPECT_EQ(found->top, cell.top) << text;
            EXPECT_EQ(found->right, cell.right) << text;
            EXPECT_EQ(found->bottom, cell.bottom) << text;
        }
    }
}

} // namespace
} // namespace horolux
