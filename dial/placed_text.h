// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text as the sheet's layout places it: the compass words, the foot lines,
// the note that states the stick, the scale bar's label and (with more of
// their own, hour_labels.h) the clock-time labels. Each is measured in its
// font where it is laid out, and written in that font with the top-left
// corner of its text at its cell's, so that it covers exactly its cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dial/dial_geometry.h"

namespace horolux {

struct PlacedText {
    std::string text;
    std::int32_t points = 0;
    bool bold = false;
    TextCell cell;
};

// The texts' cells, in their order: what the texts placed after them keep
// clear of.
inline std::vector<TextCell> CellsOf(const std::vector<PlacedText>& texts) {
    std::vector<TextCell> cells;
    cells.reserve(texts.size());
    for (const PlacedText& text : texts)
        cells.push_back(text.cell);
    return cells;
}

} // namespace horolux
