// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/foot_lines.h"

#include <algorithm>

namespace horolux {
namespace {

struct Measured {
    Length width = 0, height = 0;
};

Measured Measure(Canvas& canvas, const std::string& text, std::int32_t points) {
    canvas.SetFontSize(points);
    canvas.SetFontBold(false);
    return {canvas.TextWidth(text), canvas.TextHeight(text)};
}

// A cell with its bottom on the given line, from the given left edge.
TextCell CellAbove(Length left, Length bottom, const Measured& m) {
    return {left, bottom - m.height, left + m.width, bottom};
}

} // namespace

FootLayout LayOutFootLines(Canvas& canvas, const SheetLengths& s, std::int32_t width,
                           std::int32_t height, const FootTexts& texts,
                           const std::vector<TextCell>& obstacles) {
    const Length p = s.PixelsPerCm;
    const Length right = Length{width} - p;
    const Length bottom = Length{height} - p;
    // Inside the margin, clear of the compass words.
    const Length clearance = TextClearance(s);
    const auto fits = [&](const TextCell& cell) {
        return cell.InsideMargin(s, width, height) && !cell.OverlapsAny(obstacles, clearance);
    };

    FootLayout layout;
    for (std::int32_t points = FootPoints; points >= SmallestFootPoints; --points) {
        const Measured validity = Measure(canvas, texts.validity, points);
        const TextCell alone = CellAbove(p, bottom, validity);
        if (!fits(alone))
            continue;
        // The span line on the bottom row, the validity line above it.
        if (!texts.span.empty()) {
            const Measured span = Measure(canvas, texts.span, points);
            const TextCell spanCell = CellAbove(p, bottom, span);
            const TextCell raised = CellAbove(p, spanCell.top, validity);
            if (fits(spanCell) && fits(raised)) {
                layout.lines = {{texts.validity, points, false, raised},
                                {texts.span, points, false, spanCell}};
                break;
            }
        }
        layout.lines = {{texts.validity, points, false, alone}};
        break;
    }
    if (layout.lines.empty())
        return layout; // no room for the validity line whole: no foot at all

    const Measured credit = Measure(canvas, texts.credit, FootPoints);
    const TextCell creditCell = CellAbove(right - credit.width, bottom, credit);
    // Clear of the other foot lines: touching cells would read as one run of
    // text.
    TextCell widened = creditCell;
    widened.left -= std::max<Length>(1, clearance);
    if (fits(creditCell) && !widened.OverlapsAny(CellsOf(layout.lines)))
        layout.lines.push_back({texts.credit, FootPoints, false, creditCell});
    return layout;
}

} // namespace horolux
