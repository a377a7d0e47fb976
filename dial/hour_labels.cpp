// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/hour_labels.h"

#include <algorithm>
#include <cmath>

#include "core/angle.h"

namespace horolux {
namespace {

// A label as laid out: what it needs to be placed again further out.
struct Candidate {
    HourLabel label;
    double angle = 0.0;
    double halfTurn = 0.0;
    Length width = 0, height = 0;
    Length extension = 0; // the label's point beyond the base ellipse
};

// The cell centred on the point where the label's line, carried on, meets the
// base ellipse widened by the extension.
TextCell CellAt(const Candidate& c, const SheetLengths& s, Length extension) {
    const Point centre = EllipsePoint(c.angle, c.halfTurn, s.BaseSemiAxisX + extension,
                                      s.BaseSemiAxisY + extension, s.CentreX, s.CentreY);
    const Length left = Length{centre.x} - c.width / 2;
    const Length top = Length{centre.y} - c.height / 2;
    return {left, top, left + c.width, top + c.height};
}

Candidate Measure(Canvas& canvas, const SheetLengths& s, std::size_t entry, double azimuth) {
    Candidate c;
    const auto minutes = static_cast<std::int32_t>(5 * entry);
    c.label.entry = entry;
    c.label.fullHour = ClassOfMinute(minutes) == MomentClass::FullHour;
    c.label.text = std::to_string(minutes / 60) + (c.label.fullHour ? ":00" : ":30");
    c.label.points = c.label.fullHour ? HourLabelPoints : HalfHourLabelPoints;
    c.label.bold = c.label.fullHour;
    canvas.SetFontSize(c.label.points);
    canvas.SetFontBold(c.label.bold);
    c.width = canvas.TextWidth(c.label.text);
    c.height = canvas.TextHeight(c.label.text);

    c.angle = ShadowAngle(azimuth);
    c.halfTurn = HalfTurnFor(c.angle);
    // Beyond the end of its line (a half hour's label a further half-hour
    // reach out), by the gap and half the text's width; the vertical
    // semi-axis takes half the width as well.
    const MomentStyle style = StyleOf(ClassOfMinute(minutes));
    c.extension = ExtensionFor(style.reach, s) + (c.label.fullHour ? 0 : s.HalfHourExtension) +
                  s.LabelGap + c.width / 2;
    c.label.cell = CellAt(c, s, c.extension);
    return c;
}

bool OverlapsAny(const TextCell& cell, const std::vector<TextCell>& taken) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const TextCell& t) { return cell.Overlaps(t); });
}

// Moves a full-hour label outward along its line, a pixel at a time, to the
// first place where it is clear of the full hours already placed. False when
// there is no such place on the sheet.
bool MoveClear(Candidate& c, const SheetLengths& s, Length width, Length height,
               const std::vector<TextCell>& taken) {
    // Each step moves the cell by about a pixel along the ray, so it is clear
    // of any one cell, or off the sheet, within this many steps.
    const Length maxSteps = width + height;
    Length extension = c.extension;
    for (Length step = 0; step < maxSteps; ++step) {
        ++extension;
        const TextCell cell = CellAt(c, s, extension);
        if (!cell.InsideSheet(width, height))
            return false;
        if (!OverlapsAny(cell, taken)) {
            c.extension = extension;
            c.label.cell = cell;
            return true;
        }
    }
    return false;
}

} // namespace

bool SunIsUp(double azimuth) {
    return azimuth > BelowHorizon && std::isfinite(azimuth);
}

double ShadowAngle(double azimuth) {
    return Normalize360(270.0 - azimuth) * DegreeFactor;
}

std::vector<HourLabel> LayOutHourLabels(Canvas& canvas, const SheetLengths& s, std::int32_t width,
                                        std::int32_t height, const SunPathTable& sunPath) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < sunPath.size(); i += 6) // every half hour
        if (SunIsUp(sunPath[i]))
            candidates.push_back(Measure(canvas, s, i, sunPath[i]));

    // Full hours first, in time order: the later of two moves out.
    std::vector<TextCell> fullHours;
    for (Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        c.label.shown =
            !OverlapsAny(c.label.cell, fullHours) || MoveClear(c, s, width, height, fullHours);
        if (c.label.shown)
            fullHours.push_back(c.label.cell);
    }

    // Then the half hours, in time order, in the room the full hours leave.
    std::vector<TextCell> taken = fullHours;
    for (Candidate& c : candidates) {
        if (c.label.fullHour)
            continue;
        c.label.shown = !OverlapsAny(c.label.cell, taken);
        if (c.label.shown)
            taken.push_back(c.label.cell);
    }

    std::vector<HourLabel> labels;
    labels.reserve(candidates.size());
    for (Candidate& c : candidates)
        labels.push_back(std::move(c.label));
    return labels;
}

} // namespace horolux
