// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/sheet_layout.h"

#include <algorithm>
#include <utility>

namespace horolux {
namespace {

// Our own credit line, right-aligned at the foot of every sheet. Short, so
// that on a preview of the designed size it stays clear of the validity line
// and the span line that start at the left margin.
constexpr const char* CreditText = "Horolux sundial";

// The compass words' size, as the foot lines' at their largest.
constexpr std::int32_t CompassPoints = FootPoints;

// "North" above the cross's upper arm and "South" below its lower one.
std::vector<PlacedText> LayOutCompassLabels(Canvas& canvas, const SheetLengths& s) {
    canvas.SetFontSize(CompassPoints);
    canvas.SetFontBold(false);
    std::vector<PlacedText> labels;
    for (const bool north : {true, false}) {
        const std::string text = north ? "North" : "South";
        const Length width = canvas.TextWidth(text);
        const Length height = canvas.TextHeight(text);
        const Length left = s.CentreX - width / 2;
        const Length top = north ? s.CentreY - s.PixelsPerCm - height - s.LabelGap
                                 : s.CentreY + s.PixelsPerCm + s.LabelGap;
        labels.push_back({text, CompassPoints, false, {left, top, left + width, top + height}});
    }
    return labels;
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

std::string ValidityText(const DialTexts& t) {
    const std::string place = t.place.empty() ? std::string() : " (" + t.place + ")";
    return "Sundial valid at " + t.latitude + " degrees " + t.latitudeHemisphere + ", " +
           t.longitude + " degrees " + t.longitudeHemisphere + place + " on " + t.day + " " +
           t.month + " " + t.year;
}

} // namespace

namespace {

SheetLayout LayOut(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
                   const SunPathTable& sunPath, const DialTexts& texts, const SunDay* day,
                   const StickRequest& stick) {
    SheetLayout layout;
    const SheetLengths s = SheetLengthsFor(width, height, resolution);
    layout.lengths = s;
    // The compass words where the cross puts them, the foot lines clear of
    // them, and the clock-time labels clear of both.
    layout.compass = LayOutCompassLabels(canvas, s);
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
    layout.shadowLines = s.HasRoomForShadowLines();
    if (!layout.shadowLines)
        return layout;
    if (day) {
        layout.tips = PlaceShadowTips(s, resolution, *day, stick);
        if (layout.tips.stickMm > 0) {
            layout.scaleBar =
                LayOutScaleBar(canvas, s, layout.tips.pixelsPerMm, width, height, placed);
            if (layout.scaleBar)
                placed.push_back(layout.scaleBar->Box());
            // The note, in the corner the dial's top may reach, keeps clear of
            // the dots and the tip's curve as well as of the texts.
            std::vector<TextCell> noteObstacles = placed;
            for (const TextCell& cell : TipCells(layout.tips))
                noteObstacles.push_back(cell);
            layout.stickNote = LayOutStickNote(
                canvas, s, width, height,
                StickSentence(layout.tips.stickMm, HourDots(*day, layout.tips)), noteObstacles);
            for (const TextCell& cell : CellsOf(layout.stickNote))
                placed.push_back(cell);
        }
    }
    LabelLayout labels =
        LayOutHourLabels(canvas, s, width, height, sunPath, placed, day ? &layout.tips : nullptr);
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
