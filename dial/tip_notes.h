// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the sheet says about its tips: the stick to stand at the foot, in a
// short note in the top left-hand corner, and a bar of 50 mm in the footer's
// right-hand corner, above the credit line, by which the user sees that the
// page was printed at true size (the tips are only right then).
//
// Both are laid out with the foot lines, before the clock-time labels, so the
// labels keep clear of them; where one finds no room it is left off, never
// cut.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dial/canvas.h"
#include "dial/dial_geometry.h"
#include "dial/foot_lines.h"
#include "dial/placed_text.h"

namespace horolux {

// A full hour with the sun up (its line is drawn) and whether the sheet marks
// its shadow's tip with a dot.
struct HourDot {
    std::int32_t hour = 0;     // 0 to 24, as its label reads it ("9:00")
    bool dotted = false;       // its tip falls on the dial
    double altitudeSine = 0.0; // how high the sun stands then
};

// The note, in one place: how tall a stick to stand where, which hours have
// their dot, and that the page must be printed at true size. Where every hour
// of the day has its dot the note promises a dot at each hour; where only
// some do, it names them (as runs of consecutive hours, "from 11:00 to
// 13:00", and each lone hour) and says why the others have none; where none
// does (or the sun never rises), it says so. It never names an hour without
// a dot.
std::string StickSentence(std::int32_t stickMm, const std::vector<HourDot>& hoursUp);

// A sentence's words in lines no wider than the limit, in the canvas's
// current font; nothing where a word alone is wider. A number and its unit
// ("33 mm", "100 %.") are one word: no line ends between them. Lines end
// only at spaces, so a time ("12:00") is never split either.
std::optional<std::vector<std::string>> WrapWords(Canvas& canvas, std::string_view sentence,
                                                  Length limit);

// The note's lines, wrapped to at most 8 cm, each plain text of the note's
// size (10 points, or largestPoints, down to 6 where the sheet is narrow);
// none where it does not fit inside the margin clear of the obstacles.
std::vector<PlacedText> LayOutStickNote(Canvas& canvas, const SheetLengths& lengths,
                                        std::int32_t width, std::int32_t height,
                                        const std::string& sentence,
                                        const std::vector<TextCell>& obstacles,
                                        std::int32_t largestPoints = FootPoints);

inline constexpr double ScaleBarMm = 50.0;
// The bar's thickness on the page (whole device pixels, at least one).
inline constexpr double ScaleBarPenMm = 0.3;

struct ScaleBar {
    Length left = 0, right = 0; // the bar's ends, ScaleBarMm apart on the page
    Length y = 0;               // its height on the sheet
    Length tick = 0;            // the end ticks rise this far above it
    std::int32_t penWidth = 1;
    PlacedText label; // "50 mm", to the right of the bar

    // The bar, its ticks and its label: the room no other text may take.
    TextCell Box() const;
};

// The bar at the page's scale, right-aligned in the margin on the row above
// the credit line (or the one above that); empty where neither is clear.
std::optional<ScaleBar> LayOutScaleBar(Canvas& canvas, const SheetLengths& lengths,
                                       double pixelsPerMm, std::int32_t width, std::int32_t height,
                                       const std::vector<TextCell>& obstacles);

} // namespace horolux
