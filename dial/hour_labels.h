// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the clock-time labels of the full and half hours go, which of them
// are drawn, and how large the dial's ellipse is drawn, so that no label
// covers another text or leaves the sheet's margin.
//
// Each label's cell is opaque. On short days the labels crowd together near
// the top of the sheet, and drawn as they come, each cell would cover part of
// the one before: the sheet could no longer be read. Where the day's shadows
// fall into the lower half of the sheet (in the south, in the tropics, on a
// polar day) the labels would run over the foot lines, and on a small sheet
// past its edge. So the labels are laid out before anything is drawn:
//  - The texts already placed (compass words, foot lines) are obstacles, and
//    every label keeps the sheet's margin (1 cm) from its edges; full hours
//    keep half a millimetre from every other text.
//  - The ellipse the lines end on shrinks, around the stick, by the least
//    amount that lets every full hour stand at its designed place clear of
//    the obstacles and inside the margin; never below half a centimetre of
//    line. Failing that, by the amount that leaves the fewest in conflict.
//  - Full hours come first: one that would overlap an earlier full hour or an
//    obstacle moves outward along its own line until it is clear, staying
//    inside the margin, or is left out.
//  - Where the sheet marks the shadow's tips, the dots are obstacles too, and
//    a full hour whose line lies too close to a neighbour's to be told apart
//    is labelled beside its dot instead.
//  - A full hour with the sun up is never left out: one that finds no clear
//    place along its line goes beside its dot, or failing that to the
//    nearest clear place around its designed one.
//  - A half hour that would overlap anything placed or leave the margin is
//    left out. Every other label keeps its designed place.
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
