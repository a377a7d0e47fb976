// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the clock-time labels of the full and half hours go, which of them
// are drawn, and how large the dial's ellipse is drawn, so that no label
// covers another text or any mark drawn, or leaves the sheet's margin.
//
// Each label's cell is opaque, and a label over the lines hides them and
// cannot be read itself. On short days the labels crowd together near the
// top of the sheet; where the day's shadows fall into the lower half of the
// sheet (in the south, in the tropics, on a polar day) the labels would run
// over the foot lines, and on a small sheet past its edge. So the labels are
// laid out before anything is drawn:
//  - The texts already placed (compass words, foot lines, the stick's note,
//    the scale bar) are obstacles, and every label keeps the sheet's margin
//    (1 cm) from its edges; full hours keep half a millimetre from every
//    other text.
//  - The ellipse the lines end on shrinks, around the stick, by the least
//    amount that lets every full hour stand at its designed place clear of
//    the obstacles and inside the margin, and lets no line or arc run
//    through an obstacle; never below half a centimetre of line. Failing
//    that, by the amount that leaves the fewest in conflict.
//  - Every label keeps clear of every mark drawn (dial/sheet_marks.h): the
//    lines, the arcs, the compass cross and the stick's circle, the tips'
//    curve and dots, and the leaders laid before it.
//  - Full hours come first: at the end of its line, or moved outward along
//    it until it is clear, staying inside the margin.
//  - Where the sheet marks the shadow's tips, a full hour whose line lies too
//    close to a neighbour's to be told apart is labelled by its dot instead,
//    and one that finds no place along its line by its line's end: at the
//    nearest place around the dot (or the end) where no mark runs, beside it
//    where there is room, else outside the fan of lines or in a gap between
//    them (never inside the circle the lines start on, the compass's), tied
//    to it by a thin leader that crosses no text and no other dot; from a
//    line's end, where it can, no line either. A full hour with the sun up is never left out: in
//    the last resort it stands clear of the texts only. Without tips, a full hour with no place
//    along its line is left out.
//  - A half hour that would overlap anything placed, touch a mark or leave
//    the margin is left out. Every other label keeps its designed place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sun_path.h"
#include "dial/canvas.h"
#include "dial/dial_geometry.h"
#include "dial/placed_text.h"

namespace horolux {

struct ShadowTips;

// A clock-time label: a placed text (its cell where it is written when
// shown) that knows the line it labels and whether it is drawn.
struct HourLabel : PlacedText {
    std::size_t entry = 0; // the SunPath entry whose line it labels
    bool fullHour = false;
    bool shown = false;
    // A thin line from its dot (or its line's end) to its cell, where the
    // label stands away from them.
    struct Leader {
        Point from, to;
    };
    std::optional<Leader> leader;
};

// The font of the labels: full hours size 14 bold, half hours size 10.
inline constexpr std::int32_t HourLabelPoints = 14;
inline constexpr std::int32_t HalfHourLabelPoints = 10;

struct LabelLayout {
    // The sheet's lengths with the base ellipse as it is drawn: the lines,
    // labels and arcs all follow it.
    SheetLengths lengths;
    // The labels of the day's full and half hours with the sun up, in time
    // order, each with its cell and whether it is drawn.
    std::vector<HourLabel> labels;
};

// Whether the lines and arcs of a sheet of these lengths keep clear of every
// obstacle (the texts laid out before the labels).
bool LinesClearOf(const SheetLengths& lengths, const SunPathTable& sunPath,
                  const std::vector<TextCell>& obstacles);

// Lays the labels out around the obstacles and the tips' dots (none without
// tips). Measures the texts on the canvas (setting its font as the label's)
// and draws nothing.
LabelLayout LayOutHourLabels(Canvas& canvas, const SheetLengths& lengths, std::int32_t width,
                             std::int32_t height, const SunPathTable& sunPath,
                             const std::vector<TextCell>& obstacles = {},
                             const ShadowTips* tips = nullptr);

// Whether the sun is up at an entry: BelowHorizon (and NaN) fail the first
// test. An infinite azimuth has no direction; it can only come from a damaged
// table and is passed over like a moment without sun.
bool SunIsUp(double azimuth);

// The direction of the shadow on the sheet, in the program's radians, for a
// sun azimuth (degrees from south, east positive): away from the sun, so that
// azimuth 0 (due south) points up.
double ShadowAngle(double azimuth);

} // namespace horolux
