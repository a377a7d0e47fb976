// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/sheet_layout.h"

#include <utility>

namespace horolux {

// Our own credit line, right-aligned at the foot of every sheet. Short, so
// that on a preview of the designed size it stays clear of the validity line
// and the span line that start at the left margin.
const char* const CreditText = "Horolux sundial";

namespace {

// The compass words' size, as the foot lines' at their largest.
constexpr std::int32_t CompassPoints = FootPoints;

} // namespace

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
            layout.stickNote = LayOutStickNote(canvas, s, width, height,
                                               StickSentence(layout.tips.stickMm), placed);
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
