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

// Whether a cell comes closer than the clearance to any of the taken ones.
bool OverlapsAny(const TextCell& cell, const std::vector<TextCell>& taken, Length clearance) {
    const TextCell widened{cell.left - clearance, cell.top - clearance, cell.right + clearance,
                           cell.bottom + clearance};
    return std::any_of(taken.begin(), taken.end(),
                       [&](const TextCell& t) { return widened.Overlaps(t); });
}

// Where every label must stay: the sheet less its margin on all four sides.
struct Frame {
    Length left, top, right, bottom;

    bool Holds(const TextCell& cell) const {
        return cell.left >= left && cell.top >= top && cell.right <= right && cell.bottom <= bottom;
    }
};

Frame MarginFrame(const SheetLengths& s, Length width, Length height) {
    const Length p = s.PixelsPerCm;
    return {p, p, width - p, height - p};
}

// The same lengths with the base ellipse shrunk by the given pixels on both
// semi-axes; the stick, the inner circle and the reaches stay as they are.
SheetLengths Shrunk(SheetLengths s, Length pixels) {
    s.BaseSemiAxisX -= pixels;
    s.BaseSemiAxisY -= pixels;
    return s;
}

// Moves a full-hour label outward along its line, a pixel at a time, to the
// first place where it is clear of the cells already taken. False when there
// is no such place inside the frame.
bool MoveClear(Candidate& c, const SheetLengths& s, const Frame& frame,
               const std::vector<TextCell>& taken) {
    // Each step moves the cell by about a pixel along the ray, so it is clear
    // of any one cell, or out of the frame, within this many steps.
    const Length maxSteps = (frame.right - frame.left) + (frame.bottom - frame.top);
    Length extension = c.extension;
    for (Length step = 0; step < maxSteps; ++step) {
        ++extension;
        const TextCell cell = CellAt(c, s, extension);
        if (!frame.Holds(cell))
            return false;
        if (!OverlapsAny(cell, taken, TextClearance(s))) {
            c.extension = extension;
            c.label.cell = cell;
            return true;
        }
    }
    return false;
}

// How many full hours, at their designed places around an ellipse shrunk by
// the given pixels, would cover an obstacle or leave the frame.
std::size_t FullHoursInConflict(const std::vector<Candidate>& candidates, const SheetLengths& s,
                                const Frame& frame, const std::vector<TextCell>& obstacles) {
    std::size_t conflicts = 0;
    for (const Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        const TextCell cell = CellAt(c, s, c.extension);
        conflicts += !frame.Holds(cell) || OverlapsAny(cell, obstacles, TextClearance(s));
    }
    return conflicts;
}

// The least shrink of the ellipse that clears every full hour of the
// obstacles and the margin, tried in at most about 64 even steps down to
// lines of half a centimetre; else the first one with the fewest conflicts.
Length ChooseShrink(const std::vector<Candidate>& candidates, const SheetLengths& s,
                    const Frame& frame, const std::vector<TextCell>& obstacles) {
    const Length shortestLine = s.InnerRadius + s.PixelsPerCm / 2;
    const Length room = std::min(s.BaseSemiAxisX, s.BaseSemiAxisY) - shortestLine;
    const Length step = std::max<Length>(1, (room + 63) / 64);
    Length best = 0;
    std::size_t fewest = FullHoursInConflict(candidates, s, frame, obstacles);
    for (Length shrink = step; fewest > 0 && shrink <= room; shrink += step) {
        const std::size_t conflicts =
            FullHoursInConflict(candidates, Shrunk(s, shrink), frame, obstacles);
        if (conflicts < fewest) {
            fewest = conflicts;
            best = shrink;
        }
    }
    return best;
}

} // namespace

bool SunIsUp(double azimuth) {
    return azimuth > BelowHorizon && std::isfinite(azimuth);
}

double ShadowAngle(double azimuth) {
    return Normalize360(270.0 - azimuth) * DegreeFactor;
}

LabelLayout LayOutHourLabels(Canvas& canvas, const SheetLengths& designed, std::int32_t width,
                             std::int32_t height, const SunPathTable& sunPath,
                             const std::vector<TextCell>& obstacles) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < sunPath.size(); i += 6) // every half hour
        if (SunIsUp(sunPath[i]))
            candidates.push_back(Measure(canvas, designed, i, sunPath[i]));

    const Frame frame = MarginFrame(designed, width, height);
    const SheetLengths s = Shrunk(designed, ChooseShrink(candidates, designed, frame, obstacles));
    for (Candidate& c : candidates)
        c.label.cell = CellAt(c, s, c.extension);

    // Full hours first, in time order: the later of two moves out.
    std::vector<TextCell> taken = obstacles;
    for (Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        const bool designedPlaceClear =
            frame.Holds(c.label.cell) && !OverlapsAny(c.label.cell, taken, TextClearance(s));
        c.label.shown = designedPlaceClear || MoveClear(c, s, frame, taken);
        if (c.label.shown)
            taken.push_back(c.label.cell);
    }

    // Then the half hours, in time order, in the room the full hours leave:
    // clear of every text placed so far, and not overlapping each other.
    std::vector<TextCell> halfHours;
    for (Candidate& c : candidates) {
        if (c.label.fullHour)
            continue;
        c.label.shown = frame.Holds(c.label.cell) &&
                        !OverlapsAny(c.label.cell, taken, TextClearance(s)) &&
                        !OverlapsAny(c.label.cell, halfHours, 0);
        if (c.label.shown)
            halfHours.push_back(c.label.cell);
    }

    LabelLayout layout{s, {}};
    layout.labels.reserve(candidates.size());
    for (Candidate& c : candidates)
        layout.labels.push_back(std::move(c.label));
    return layout;
}

} // namespace horolux
