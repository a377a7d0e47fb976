// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet (dial/year_sheet.h) on a canvas, by the day sheet's rules:
// the same stick circle, compass cross and words, foot lines and scale bar,
// every text laid out before anything is drawn, inside the margin and clear
// of the texts placed before it.
//
// The hour curves are drawn in black, the full hours thicker and labelled
// beyond their outer end, the half hours thin and unlabelled; their December
// to June half solid, their June to December half dashed. The date lines are
// grey, each labelled at an end with the dates it serves. Notes in the top
// corners state the stick, which half is which, summer time, the overhead
// and low-sun days.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dial/canvas.h"
#include "dial/dial_geometry.h"
#include "dial/draw_dial.h"
#include "dial/foot_lines.h"
#include "dial/placed_text.h"
#include "dial/tip_notes.h"
#include "dial/year_sheet.h"

namespace horolux {

// The labels' sizes: the hours' bold, the date lines' plain.
inline constexpr std::int32_t YearHourLabelPoints = 10;
inline constexpr std::int32_t DateLabelPoints = 8;
// The dashes of the June-to-December halves, on the page.
inline constexpr double DashMm = 2.0;
inline constexpr double DashGapMm = 1.5;

struct YearSheetLayout {
    SheetLengths lengths;
    double pixelsPerMm = 0.0;
    bool curves = false; // room for the curves and their labels
    std::vector<PlacedText> compass;
    FootLayout foot;
    std::optional<ScaleBar> scaleBar;
    std::vector<PlacedText> notes;
    std::vector<PlacedText> hourLabels;
    std::vector<PlacedText> dateLabels;

    // Every text's cell, in the order they were placed.
    std::vector<TextCell> Cells() const;
};

// Where everything goes on a width x height sheet at a resolution. A preview
// (scaleToSheet) draws the page's millimetres as large as its ellipse; a page
// draws them true, resolution / 25.4 pixels to the millimetre. The texts'
// span line is the years the sheet holds. Measures on the canvas and draws
// nothing.
YearSheetLayout LayOutYearSheet(Canvas& canvas, std::int32_t width, std::int32_t height,
                                std::int32_t resolution, const YearSheet& sheet,
                                const DialTexts& texts, bool scaleToSheet);

void DrawYearSheet(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
                   const YearSheet& sheet, const DialTexts& texts, bool scaleToSheet);

} // namespace horolux
