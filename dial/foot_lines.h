// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines at the foot of the sheet: the validity line at the left margin,
// the span line directly under it in the same font, and the credit line
// right-aligned on the bottom row.
//
// The validity line says what the dial is for: it is written whole or not at
// all. Where the sheet is too narrow for it at 10 points it is written
// smaller, down to 6 points; below that the sheet has no foot lines, rather
// than a cut one. The other lines give way before it, the credit line first:
// the span line where it is wider than the sheet allows, the credit line
// where it would touch another foot line. No foot line covers the compass
// words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dial/canvas.h"
#include "dial/dial_geometry.h"
#include "dial/placed_text.h"

namespace horolux {

inline constexpr std::int32_t FootPoints = 10;
inline constexpr std::int32_t SmallestFootPoints = 6;

struct FootTexts {
    std::string validity;
    std::string span; // empty: no span line
    std::string credit;
};

// The lines that are written, in the order validity, span, credit: plain,
// at the size each was laid out in.
struct FootLayout {
    std::vector<PlacedText> lines;
};

// Measures the texts on the canvas (setting its font, plain) and draws
// nothing. The obstacles are the texts already on the sheet.
FootLayout LayOutFootLines(Canvas& canvas, const SheetLengths& lengths, std::int32_t width,
                           std::int32_t height, const FootTexts& texts,
                           const std::vector<TextCell>& obstacles);

} // namespace horolux
