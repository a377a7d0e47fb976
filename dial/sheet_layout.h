// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything on the sheet goes, decided before anything is drawn, so
// that no text covers another or anything drawn: the compass words where the
// cross puts them, or near there clear of the tips and the lines, the foot
// lines clear of them, and the clock-time labels clear of all and of every
// mark on an ellipse shrunk as far as they need (see hour_labels.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sun_path.h"
#include "dial/canvas.h"
#include "dial/dial_geometry.h"
#include "dial/draw_dial.h"
#include "dial/foot_lines.h"
#include "dial/hour_labels.h"
#include "dial/placed_text.h"
#include "dial/shadow_tips.h"
#include "dial/sheet_marks.h"
#include "dial/tip_notes.h"

namespace horolux {

// Where everything on the sheet goes, decided before anything is drawn.
struct SheetLayout {
    // The lengths as drawn: the base ellipse shrunk where the labels need it.
    SheetLengths lengths;
    std::vector<PlacedText> compass; // "North", "South"
    FootLayout foot;
    bool shadowLines = false; // room for the lines, labels and arcs
    std::vector<HourLabel> labels;
    // The shadow's tips, where the sheet marks them (stickMm 0: it does not),
    // with the note that states the stick and the bar that checks the scale.
    ShadowTips tips;
    std::vector<PlacedText> stickNote;
    std::optional<ScaleBar> scaleBar;
};

// What the year sheet lays out as the day sheet does: "North" above the
// cross and "South" below it (moved off the marks filed in marks where they
// must), the validity line's words (the place, then when: "on 21 Jun 2006"),
// and the credit line.
std::vector<PlacedText> LayOutCompassLabels(Canvas& canvas, const SheetLengths& lengths,
                                            std::int32_t width, std::int32_t height,
                                            const MarkMap& marks);
std::string ValidityText(const DialTexts& texts, const std::string& when);
extern const char* const CreditText;

// Measures the texts on the canvas (setting its font) and draws nothing.
SheetLayout LayOutSheet(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, const SunPathTable& sunPath,
                        const DialTexts& texts);
// The same with the shadow's tips for a stick as asked.
SheetLayout LayOutSheet(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, const SunDay& day, const DialTexts& texts,
                        const StickRequest& stick);

} // namespace horolux
