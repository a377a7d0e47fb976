// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/hour_labels.h"

#include <algorithm>
#include <cmath>

#include "core/angle.h"
#include "core/float_checks.h"
#include "dial/shadow_tips.h"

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
bool MoveClear(Candidate& c, const SheetLengths& s, const TextCell& frame,
               const std::vector<TextCell>& taken) {
    // Each step moves the cell by about a pixel along the ray, so it is clear
    // of any one cell, or out of the frame, within this many steps.
    const Length maxSteps = (frame.right - frame.left) + (frame.bottom - frame.top);
    Length extension = c.extension;
    for (Length step = 0; step < maxSteps; ++step) {
        ++extension;
        const TextCell cell = CellAt(c, s, extension);
        if (!cell.Inside(frame))
            return false;
        if (!cell.OverlapsAny(taken, TextClearance(s))) {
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
                                const TextCell& frame, const std::vector<TextCell>& obstacles) {
    std::size_t conflicts = 0;
    for (const Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        const TextCell cell = CellAt(c, s, c.extension);
        conflicts += !cell.Inside(frame) || cell.OverlapsAny(obstacles, TextClearance(s));
    }
    return conflicts;
}

// The least shrink of the ellipse that clears every full hour of the
// obstacles and the margin, tried in at most about 64 even steps down to
// lines of half a centimetre; else the first one with the fewest conflicts.
Length ChooseShrink(const std::vector<Candidate>& candidates, const SheetLengths& s,
                    const TextCell& frame, const std::vector<TextCell>& obstacles) {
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

// Whether a full hour's label may stand at a cell: inside the frame and
// clear of every text and dot placed so far.
bool FullHourFits(const TextCell& cell, const SheetLengths& s, const TextCell& frame,
                  const std::vector<TextCell>& taken) {
    return cell.Inside(frame) && !cell.OverlapsAny(taken, TextClearance(s));
}

TextCell CellCentredOn(const Candidate& c, double x, double y) {
    const Length left = Length{Round(Checked(x))} - c.width / 2;
    const Length top = Length{Round(Checked(y))} - c.height / 2;
    return {left, top, left + c.width, top + c.height};
}

// Beside the hour's dot: across its line first (either side), then along it,
// then on the diagonals, each a label gap clear of the dot, then two and
// three gaps. False when none of these places is clear.
bool PlaceBesideDot(Candidate& c, const TipDot& dot, const SheetLengths& s, const TextCell& frame,
                    const std::vector<TextCell>& taken) {
    const double along[2] = {std::cos(c.angle), std::sin(c.angle)};
    const double across[2] = {-along[1], along[0]};
    const double diagonal = std::sqrt(0.5);
    const double directions[8][2] = {
        {across[0], across[1]},
        {-across[0], -across[1]},
        {along[0], along[1]},
        {-along[0], -along[1]},
        {diagonal * (across[0] + along[0]), diagonal * (across[1] + along[1])},
        {diagonal * (-across[0] + along[0]), diagonal * (-across[1] + along[1])},
        {diagonal * (across[0] - along[0]), diagonal * (across[1] - along[1])},
        {diagonal * (-across[0] - along[0]), diagonal * (-across[1] - along[1])},
    };
    for (Length gaps = 1; gaps <= 3; ++gaps) {
        for (const auto& u : directions) {
            // From the dot's centre to the cell's centre: the dot, the gaps,
            // and the cell's own reach in that direction.
            const double reach = static_cast<double>(c.width) / 2.0 * std::abs(u[0]) +
                                 static_cast<double>(c.height) / 2.0 * std::abs(u[1]);
            const double distance = static_cast<double>(dot.radius + gaps * s.LabelGap + 1) + reach;
            const TextCell cell =
                CellCentredOn(c, dot.x + u[0] * distance, dot.y + u[1] * distance);
            if (FullHourFits(cell, s, frame, taken)) {
                c.label.cell = cell;
                return true;
            }
        }
    }
    return false;
}

// The nearest clear place around the label's designed one, on rings half a
// text's height apart; a last resort that keeps the hour on the sheet.
bool PlaceNearest(Candidate& c, const SheetLengths& s, const TextCell& frame,
                  const std::vector<TextCell>& taken) {
    const double centreX = static_cast<double>(c.label.cell.left + c.label.cell.right) / 2.0;
    const double centreY = static_cast<double>(c.label.cell.top + c.label.cell.bottom) / 2.0;
    const Length step = std::max<Length>(1, c.height / 2);
    const Length farthest = (frame.right - frame.left) + (frame.bottom - frame.top);
    constexpr int Directions = 24;
    for (Length radius = step; radius <= farthest; radius += step) {
        for (int k = 0; k < Directions; ++k) {
            const double turn = 2.0 * ProgramPi * k / Directions;
            const double r = static_cast<double>(radius);
            const TextCell cell =
                CellCentredOn(c, centreX + r * std::cos(turn), centreY + r * std::sin(turn));
            if (FullHourFits(cell, s, frame, taken)) {
                c.label.cell = cell;
                return true;
            }
        }
    }
    return false;
}

// A full hour's label, in the order of the places it may take.
bool PlaceFullHour(Candidate& c, const SheetLengths& s, const TextCell& frame,
                   const std::vector<TextCell>& taken, const ShadowTips* tips) {
    const TipDot* dot = tips ? tips->DotAt(c.label.entry) : nullptr;
    if (dot && tips->Crowded(c.label.entry) && PlaceBesideDot(c, *dot, s, frame, taken))
        return true;
    if (FullHourFits(c.label.cell, s, frame, taken) || MoveClear(c, s, frame, taken))
        return true;
    if (!tips)
        return false;
    return (dot && PlaceBesideDot(c, *dot, s, frame, taken)) || PlaceNearest(c, s, frame, taken);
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
                             const std::vector<TextCell>& obstacles, const ShadowTips* tips) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < sunPath.size(); i += 6) // every half hour
        if (SunIsUp(sunPath[i]))
            candidates.push_back(Measure(canvas, designed, i, sunPath[i]));

    const TextCell frame = MarginFrame(designed, width, height);
    const SheetLengths s = Shrunk(designed, ChooseShrink(candidates, designed, frame, obstacles));
    for (Candidate& c : candidates)
        c.label.cell = CellAt(c, s, c.extension);

    // Full hours first, in time order: the later of two moves out. The
    // tips' dots are taken from the start.
    std::vector<TextCell> taken = obstacles;
    if (tips)
        for (const TipDot& dot : tips->dots)
            taken.push_back(dot.Box());
    for (Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        c.label.shown = PlaceFullHour(c, s, frame, taken, tips);
        if (c.label.shown)
            taken.push_back(c.label.cell);
    }

    // Then the half hours, in time order, in the room the full hours leave:
    // clear of every text placed so far, and not overlapping each other.
    std::vector<TextCell> halfHours;
    for (Candidate& c : candidates) {
        if (c.label.fullHour)
            continue;
        c.label.shown = c.label.cell.Inside(frame) &&
                        !c.label.cell.OverlapsAny(taken, TextClearance(s)) &&
                        !c.label.cell.OverlapsAny(halfHours);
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
