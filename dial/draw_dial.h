// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dial sheet: one routine that draws the whole sheet on any canvas.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/sun_path.h"
#include "dial/canvas.h"
#include "dial/placed_text.h"
#include "dial/shadow_tips.h"
#include "dial/tip_notes.h"

namespace horolux {

// The texts the sheet prints at its foot, made by the program when the day was
// computed; the sheet only writes them and reads no number out of them. The
// validity line's are the user's inputs as typed (in every front end and on
// the command line, the input that the main window's control named beside
// each holds), a NUL shown as U+FFFD; the span line and the place's name are
// the program's own words.
struct DialTexts {
    std::string latitude;            // Edit1
    std::string latitudeHemisphere;  // ComboBox6
    std::string longitude;           // Edit2
    std::string longitudeHemisphere; // ComboBox7
    std::string day;                 // ComboBox1
    std::string month;               // ComboBox5
    std::string year;                // ComboBox2
    // How long the sheet stays right, for the line under the validity line;
    // empty for none.
    std::string span;
    // The place the coordinates were found as ("Portland, Oregon, United
    // States"), named after them; empty for coordinates typed in. Last, with
    // its own initialiser, so that a sheet's texts may leave it out.
    std::string place = {};
};

// Draws the complete sheet (white background, stick circle, compass cross and
// its words, the shadow lines with their clock-time labels and the arcs that
// join them, the validity, span and credit lines) on a width x height area of
// a device with the given horizontal resolution in dots per inch. A sheet too
// small for the lines has no lines, labels or arcs, only the rest. Keeps
// nothing between calls.
void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              const SunPathTable& sunPath, const DialTexts& texts);

// The same sheet with the tip of a stick's shadow marked at every five
// minutes, a dot at each full and half hour (see shadow_tips.h), a note that
// states the stick and a 50 mm bar that checks the print's scale.
void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              const SunDay& day, const DialTexts& texts, const StickRequest& stick);

// What every kind of sheet draws the same way, for the year sheet
// (dial/year_sheet_drawing.h): the stick's circle and the compass cross
// (dotted, the pen's width 1), the placed texts, each in its own font, and
// the scale bar.
void DrawStickAndCross(Canvas& canvas, const SheetLengths& lengths);
void WritePlacedTexts(Canvas& canvas, std::span<const PlacedText> texts);
void DrawScaleBar(Canvas& canvas, const ScaleBar& bar);

} // namespace horolux
