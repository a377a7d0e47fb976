// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angle.h"
#include "core/float_checks.h"
#include "dial/sheet_marks.h"

namespace horolux {

// Our own credit line, right-aligned at the foot of every sheet. Short, so
// that on a preview of the designed size it stays clear of the validity line
// and the span line that start at the left margin.
const char* const CreditText = "Horolux sundial";

namespace {

// The compass words' size, as the foot lines' at their largest.
constexpr std::int32_t CompassPoints = FootPoints;

// Whether a compass word's cell lies inside the circle that the shortest
// lines end beyond however far the labels shrink the ellipse (hour_labels.h),
// far enough in that no arc's pen reaches it: there only the lines' inner
// ends may run, and they are the same on the shrunk ellipse.
bool InsideArcs(const TextCell& cell, const SheetLengths& s, Length clearance) {
    const Length reachPixels = s.InnerRadius + s.PixelsPerCm / 2 - clearance - 2;
    const auto reach = static_cast<double>(reachPixels);
    for (const Length x : {cell.left, cell.right})
        for (const Length y : {cell.top, cell.bottom})
            if (std::hypot(static_cast<double>(x - s.CentreX), static_cast<double>(y - s.CentreY)) >
                reach)
                return false;
    return true;
}

// Every full hour with the sun up, and whether the tips mark it.
std::vector<HourDot> HourDots(const SunDay& day, const ShadowTips& tips) {
    constexpr std::size_t EntriesPerHour = 12;
    std::vector<HourDot> hours;
    for (std::size_t i = 0; i < day.azimuths.size(); i += EntriesPerHour)
        if (SunIsUp(day.azimuths[i]))
            hours.push_back({static_cast<std::int32_t>(i / EntriesPerHour),
                             tips.DotAt(i) != nullptr, day.altitudeSines[i]});
    return hours;
}

// The boxes of the tips' dots and of each step of their curves.
std::vector<TextCell> TipCells(const ShadowTips& tips) {
    std::vector<TextCell> cells;
    for (const TipDot& dot : tips.dots)
        cells.push_back(dot.Box());
    for (const std::vector<Point>& curve : tips.curves)
        for (std::size_t k = 1; k < curve.size(); ++k) {
            const Point a = curve[k - 1], b = curve[k];
            cells.push_back({std::min<Length>(a.x, b.x), std::min<Length>(a.y, b.y),
                             std::max<Length>(a.x, b.x) + 1, std::max<Length>(a.y, b.y) + 1});
        }
    return cells;
}

} // namespace

// "North" above the cross's upper arm and "South" below its lower one, where
// the tips' curve and dots leave them room; else each moves to the nearest
// place around that, inside the arcs, that is clear of the cross, the stick's
// circle, the tips, the lines and the other word. Where there is none, it
// keeps its place.
std::vector<PlacedText> LayOutCompassLabels(Canvas& canvas, const SheetLengths& s,
                                            std::int32_t width, std::int32_t height,
                                            const MarkMap& marks) {
    canvas.SetFontSize(CompassPoints);
    canvas.SetFontBold(false);
    const TextCell frame = MarginFrame(s, width, height);
    const Length clearance = TextClearance(s) + 1;
    std::vector<PlacedText> labels;
    for (const bool north : {true, false}) {
        const std::string text = north ? "North" : "South";
        const Length w = canvas.TextWidth(text);
        const Length h = canvas.TextHeight(text);
        const Length left = s.CentreX - w / 2;
        const Length top = north ? s.CentreY - s.PixelsPerCm - h - s.LabelGap
                                 : s.CentreY + s.PixelsPerCm + s.LabelGap;
        const TextCell designed{left, top, left + w, top + h};
        const std::vector<TextCell> others = CellsOf(labels);
        const auto clear = [&](const TextCell& cell) {
            return cell.Inside(frame) && InsideArcs(cell, s, clearance) &&
                   !marks.Touches(cell, clearance) && !cell.OverlapsAny(others, clearance);
        };
        TextCell cell = designed;
        // Rings a quarter of a line apart, at most 64 of them.
        const Length step = std::max({Length{1}, h / 4, (s.InnerRadius + s.PixelsPerCm / 2) / 64});
        constexpr int Directions = 24;
        for (Length radius = step; !clear(cell) && radius <= s.InnerRadius + s.PixelsPerCm / 2;
             radius += step) {
            bool found = false;
            for (int k = 0; k < Directions && !found; ++k) {
                // Along the arm first, away from the foot.
                const double turn =
                    (north ? -0.5 : 0.5) * ProgramPi + 2.0 * ProgramPi * k / Directions;
                const Length dx = Round(Checked(static_cast<double>(radius) * std::cos(turn)));
                const Length dy = Round(Checked(static_cast<double>(radius) * std::sin(turn)));
                const TextCell moved{designed.left + dx, designed.top + dy, designed.right + dx,
                                     designed.bottom + dy};
                if (clear(moved)) {
                    cell = moved;
                    found = true;
                }
            }
        }
        if (!clear(cell))
            cell = designed;
        labels.push_back({text, CompassPoints, false, cell});
    }
    return labels;
}

namespace {

// What the compass words keep clear of: the sheet's marks, the lines and
// arcs too where it has them and they fit the canvas's coordinates (on a sheet
// whose lines do not, none is drawn at its designed length).
MarkMap CompassMarks(const SheetLengths& s, std::int32_t width, std::int32_t height,
                     const SunPathTable& sunPath, bool shadowLines, const ShadowTips& tips) {
    try {
        return SheetMarks(s, width, height, sunPath, shadowLines, &tips);
    } catch (const FloatError&) {
        return SheetMarks(s, width, height, sunPath, false, &tips);
    }
}

} // namespace

std::string ValidityText(const DialTexts& t, const std::string& when) {
    const std::string place = t.place.empty() ? std::string() : " (" + t.place + ")";
    return "Sundial valid at " + t.latitude + " degrees " + t.latitudeHemisphere + ", " +
           t.longitude + " degrees " + t.longitudeHemisphere + place + " " + when;
}

namespace {

std::string ValidityText(const DialTexts& t) {
    return ValidityText(t, "on " + t.day + " " + t.month + " " + t.year);
}

SheetLayout LayOut(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
                   const SunPathTable& sunPath, const DialTexts& texts, const SunDay* day,
                   const StickRequest& stick) {
    SheetLayout layout;
    const SheetLengths s = SheetLengthsFor(width, height, resolution);
    layout.lengths = s;
    // The tips first (they depend on the sheet alone), the compass words
    // where the cross puts them unless the tips or the lines are there, the
    // foot lines clear of them, and the clock-time labels clear of all.
    layout.shadowLines = s.HasRoomForShadowLines();
    if (day && layout.shadowLines)
        layout.tips = PlaceShadowTips(s, resolution, *day, stick);
    layout.compass = LayOutCompassLabels(
        canvas, s, width, height,
        CompassMarks(s, width, height, sunPath, layout.shadowLines, layout.tips));
    std::vector<TextCell> placed = CellsOf(layout.compass);
    layout.foot = LayOutFootLines(canvas, s, width, height,
                                  {ValidityText(texts), texts.span, CreditText}, placed);
    // A found place's name lengthens the validity line; where the longer line
    // finds no room, the coordinates alone still say where the sheet holds,
    // rather than no validity line at all.
    if (layout.foot.lines.empty() && !texts.place.empty()) {
        DialTexts unnamed = texts;
        unnamed.place.clear();
        layout.foot = LayOutFootLines(canvas, s, width, height,
                                      {ValidityText(unnamed), texts.span, CreditText}, placed);
    }
    for (const TextCell& cell : CellsOf(layout.foot.lines))
        placed.push_back(cell);
    // A sheet too small for the base ellipse (a small preview) keeps its frame
    // and its foot lines but has no room for the shadow lines.
    if (!layout.shadowLines)
        return layout;
    if (day) {
        if (layout.tips.stickMm > 0) {
            layout.scaleBar =
                LayOutScaleBar(canvas, s, layout.tips.pixelsPerMm, width, height, placed);
            if (layout.scaleBar)
                placed.push_back(layout.scaleBar->Box());
        }
    }
    // The note, in the corner the dial's top may reach, keeps clear of the
    // dots and the tip's curve as well as of the texts; where the ellipse
    // cannot shrink far enough for its lines to clear a long note, a smaller
    // note is tried.
    const std::string sentence =
        day && layout.tips.stickMm > 0
            ? StickSentence(layout.tips.stickMm, HourDots(*day, layout.tips))
            : std::string();
    std::vector<TextCell> noteObstacles = placed;
    if (!sentence.empty())
        for (const TextCell& cell : TipCells(layout.tips))
            noteObstacles.push_back(cell);
    const std::vector<TextCell> beforeNote = placed;
    LabelLayout labels;
    for (std::int32_t points = FootPoints;; --points) {
        placed = beforeNote;
        if (!sentence.empty()) {
            layout.stickNote =
                LayOutStickNote(canvas, s, width, height, sentence, noteObstacles, points);
            for (const TextCell& cell : CellsOf(layout.stickNote))
                placed.push_back(cell);
        }
        labels = LayOutHourLabels(canvas, s, width, height, sunPath, placed,
                                  day ? &layout.tips : nullptr);
        if (sentence.empty() || points <= SmallestFootPoints ||
            LinesClearOf(labels.lengths, sunPath, CellsOf(layout.stickNote)))
            break;
    }
    layout.lengths = labels.lengths;
    layout.labels = std::move(labels.labels);
    return layout;
}

} // namespace

SheetLayout LayOutSheet(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, const SunPathTable& sunPath,
                        const DialTexts& texts) {
    return LayOut(canvas, width, height, resolution, sunPath, texts, nullptr, {});
}

SheetLayout LayOutSheet(Canvas& canvas, std::int32_t width, std::int32_t height,
                        std::int32_t resolution, const SunDay& day, const DialTexts& texts,
                        const StickRequest& stick) {
    return LayOut(canvas, width, height, resolution, day.azimuths, texts, &day, stick);
}

} // namespace horolux
