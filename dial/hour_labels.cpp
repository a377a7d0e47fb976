// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/hour_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/angle.h"
#include "core/float_checks.h"
#include "dial/shadow_tips.h"
#include "dial/sheet_marks.h"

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

// Where a label may stand: inside the frame, clear of every text and box
// placed so far, and clear of every mark drawn (the lines, the arcs, the
// cross, the tips' curve and dots, the leaders already laid).
struct Room {
    TextCell frame;
    std::vector<TextCell> taken;
    std::vector<TextCell> halfHours; // need only not overlap each other
    MarkMap marks;
    Length clearance = 0;     // from the other texts (TextClearance)
    Length markClearance = 0; // from the marks, beyond their half width

    bool Free(const TextCell& cell, bool fullHour) const {
        return cell.Inside(frame) && !cell.OverlapsAny(taken, clearance) &&
               (fullHour || !cell.OverlapsAny(halfHours)) && !marks.Touches(cell, markClearance);
    }
};

// Moves a label outward along its line, a pixel at a time, to the first
// place where it is free, at most the given distance. False when there is no
// such place inside the frame.
bool MoveClear(Candidate& c, const SheetLengths& s, const Room& room, Length farthest) {
    Length extension = c.extension;
    for (Length step = 0; step < farthest; ++step) {
        ++extension;
        const TextCell cell = CellAt(c, s, extension);
        if (!cell.Inside(room.frame))
            return false;
        if (room.Free(cell, c.label.fullHour)) {
            c.extension = extension;
            c.label.cell = cell;
            return true;
        }
    }
    return false;
}

// The shrunk ellipse's lines and arcs may not run through the texts laid out
// before the labels (the stick's note, the scale bar, the foot lines): how
// many of those they cross.
std::size_t ObstaclesCrossed(const SheetLengths& s, const SunPathTable& sunPath,
                             const std::vector<TextCell>& obstacles) {
    std::vector<MarkStroke> strokes;
    for (std::size_t i = 0; i < sunPath.size(); ++i)
        if (SunIsUp(sunPath[i]))
            strokes.push_back(ShadowLine(s, i, sunPath[i]));
    for (const MarkArc& arc : ShadowArcs(s, sunPath))
        for (const MarkStroke& piece : ArcPieces(arc))
            strokes.push_back(piece);
    const Length clearance = TextClearance(s) + 1;
    std::size_t crossed = 0;
    for (const TextCell& obstacle : obstacles)
        crossed += std::any_of(strokes.begin(), strokes.end(), [&](const MarkStroke& stroke) {
            const TextCell reach = obstacle.Widened(clearance + (stroke.penWidth + 1) / 2);
            // Most strokes lie wholly to one side of the obstacle.
            if (std::max(stroke.from.x, stroke.to.x) < reach.left ||
                std::min(stroke.from.x, stroke.to.x) > reach.right ||
                std::max(stroke.from.y, stroke.to.y) < reach.top ||
                std::min(stroke.from.y, stroke.to.y) > reach.bottom)
                return false;
            return StrokeCrosses(stroke.from, stroke.to, reach);
        });
    return crossed;
}

// How many full hours, at their designed places around an ellipse shrunk by
// the given pixels, would cover an obstacle or leave the frame, and how many
// obstacles its lines would cross.
std::size_t Conflicts(const std::vector<Candidate>& candidates, const SheetLengths& s,
                      const TextCell& frame, const std::vector<TextCell>& obstacles,
                      const SunPathTable& sunPath) {
    std::size_t conflicts = 0;
    for (const Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        const TextCell cell = CellAt(c, s, c.extension);
        conflicts += !cell.Inside(frame) || cell.OverlapsAny(obstacles, TextClearance(s));
    }
    // An ellipse whose lines would leave the canvas's coordinates is no choice.
    try {
        return conflicts + ObstaclesCrossed(s, sunPath, obstacles);
    } catch (const FloatError&) {
        return candidates.size() + obstacles.size() + 1;
    }
}

// The least shrink of the ellipse that clears every full hour of the
// obstacles and the margin, and the lines of the obstacles, tried in at most
// about 64 even steps down to lines of half a centimetre; else the first one
// with the fewest conflicts.
Length ChooseShrink(const std::vector<Candidate>& candidates, const SheetLengths& s,
                    const TextCell& frame, const std::vector<TextCell>& obstacles,
                    const SunPathTable& sunPath) {
    const Length shortestLine = s.InnerRadius + s.PixelsPerCm / 2;
    const Length room = std::min(s.BaseSemiAxisX, s.BaseSemiAxisY) - shortestLine;
    const Length step = std::max<Length>(1, (room + 63) / 64);
    Length best = 0;
    std::size_t fewest = Conflicts(candidates, s, frame, obstacles, sunPath);
    for (Length shrink = step; fewest > 0 && shrink <= room; shrink += step) {
        const std::size_t conflicts =
            Conflicts(candidates, Shrunk(s, shrink), frame, obstacles, sunPath);
        if (conflicts < fewest) {
            fewest = conflicts;
            best = shrink;
        }
    }
    return best;
}

TextCell CellCentredOn(const Candidate& c, double x, double y) {
    const Length left = Length{Round(Checked(x))} - c.width / 2;
    const Length top = Length{Round(Checked(y))} - c.height / 2;
    return {left, top, left + c.width, top + c.height};
}

// What a label stands near when it cannot stand at its line's end: its dot,
// or without one the end of its line.
struct Anchor {
    double x = 0.0, y = 0.0;
    Length radius = 0;
    const TipDot* dot = nullptr;
};

// The leader from the anchor's edge to the nearest point of the cell; none
// where the cell stands beside the anchor, within two label gaps of it.
std::optional<HourLabel::Leader> LeaderTo(const Anchor& anchor, const TextCell& cell,
                                          const SheetLengths& s) {
    const double qx =
        std::clamp(anchor.x, static_cast<double>(cell.left), static_cast<double>(cell.right));
    const double qy =
        std::clamp(anchor.y, static_cast<double>(cell.top), static_cast<double>(cell.bottom));
    const double distance = std::hypot(qx - anchor.x, qy - anchor.y);
    if (distance <= static_cast<double>(anchor.radius + 2 * s.LabelGap))
        return std::nullopt;
    const double from = static_cast<double>(anchor.radius + 1) / distance;
    return HourLabel::Leader{{Round(Checked(anchor.x + (qx - anchor.x) * from)),
                              Round(Checked(anchor.y + (qy - anchor.y) * from))},
                             {Round(Checked(qx)), Round(Checked(qy))}};
}

// Whether a leader keeps clear of every text placed and every other dot, so
// that it is read as the one line from its dot to its label.
bool LeaderClear(const HourLabel::Leader& leader, const Room& room, const ShadowTips* tips,
                 const TipDot* own, bool amongLines) {
    for (const TextCell& cell : room.taken)
        if (StrokeCrosses(leader.from, leader.to, cell.Widened(room.clearance + 1)))
            return false;
    if (tips)
        for (const TipDot& dot : tips->dots)
            if (&dot != own && StrokeCrosses(leader.from, leader.to, dot.Box().Widened(1)))
                return false;
    if (amongLines)
        return true;
    // Where it may not run among the lines (from a line's end, outside the
    // fan), it crosses no mark at all.
    const double dx = leader.to.x - leader.from.x, dy = leader.to.y - leader.from.y;
    const double length = std::hypot(dx, dy);
    for (double along = 2.0; along < length; along += 2.0) {
        const Length x = Round(Checked(leader.from.x + dx * along / length));
        const Length y = Round(Checked(leader.from.y + dy * along / length));
        if (room.marks.Touches({x, y, x + 1, y + 1}, 0))
            return false;
    }
    return true;
}

// Whether a cell reaches into the circle the lines start on: that is the
// compass's, and a label there would be read as one of its words.
bool InHub(const TextCell& cell, const SheetLengths& s) {
    const double x = std::clamp(static_cast<double>(s.CentreX), static_cast<double>(cell.left),
                                static_cast<double>(cell.right));
    const double y = std::clamp(static_cast<double>(s.CentreY), static_cast<double>(cell.top),
                                static_cast<double>(cell.bottom));
    return std::hypot(x - static_cast<double>(s.CentreX), y - static_cast<double>(s.CentreY)) <
           static_cast<double>(s.InnerRadius);
}

// The nearest free place around the anchor, on rings a third of a text's
// height apart: beside it where there is room, else where no line runs (outside the
// fan or in a gap between its lines), tied to it by a leader.
bool PlaceNear(Candidate& c, const Anchor& anchor, const SheetLengths& s, const Room& room,
               const ShadowTips* tips, bool amongLines) {
    const Length farthest =
        (room.frame.right - room.frame.left) + (room.frame.bottom - room.frame.top);
    // Rings a third of a text's height apart, at most 1024 of them.
    const Length step = std::max({Length{1}, c.height / 3, farthest / 1024});
    const Length first = anchor.radius + s.LabelGap + std::min(c.width, c.height) / 2;
    for (Length radius = first; radius <= farthest; radius += step) {
        const double r = static_cast<double>(radius);
        const int directions = std::max(
            16, static_cast<int>(std::ceil(2.0 * ProgramPi * r / static_cast<double>(step))));
        for (int k = 0; k < directions; ++k) {
            const double turn = c.angle + 2.0 * ProgramPi * k / directions;
            const TextCell cell =
                CellCentredOn(c, anchor.x + r * std::cos(turn), anchor.y + r * std::sin(turn));
            if (!room.Free(cell, true) || InHub(cell, s))
                continue;
            const std::optional<HourLabel::Leader> leader = LeaderTo(anchor, cell, s);
            if (leader && !LeaderClear(*leader, room, tips, anchor.dot, amongLines))
                continue;
            c.label.cell = cell;
            c.label.leader = leader;
            return true;
        }
    }
    return false;
}

// The nearest place around the label's designed one clear of the texts
// alone, on rings half a text's height apart: a last resort that keeps the
// hour on the sheet.
bool PlaceNearestClearOfTexts(Candidate& c, const Room& room) {
    const double centreX = static_cast<double>(c.label.cell.left + c.label.cell.right) / 2.0;
    const double centreY = static_cast<double>(c.label.cell.top + c.label.cell.bottom) / 2.0;
    const Length step = std::max<Length>(1, c.height / 2);
    const Length farthest =
        (room.frame.right - room.frame.left) + (room.frame.bottom - room.frame.top);
    constexpr int Directions = 24;
    for (Length radius = step; radius <= farthest; radius += step) {
        for (int k = 0; k < Directions; ++k) {
            const double turn = 2.0 * ProgramPi * k / Directions;
            const double r = static_cast<double>(radius);
            const TextCell cell =
                CellCentredOn(c, centreX + r * std::cos(turn), centreY + r * std::sin(turn));
            if (cell.Inside(room.frame) && !cell.OverlapsAny(room.taken, room.clearance)) {
                c.label.cell = cell;
                return true;
            }
        }
    }
    return false;
}

// A crowded hour stands by its dot, which tells it from its neighbour; any
// other by its line's end, where its label is looked for (and failing that
// by its dot).
Anchor AnchorOf(const Candidate& c, const SheetLengths& s, const SunPathTable& sunPath,
                const ShadowTips* tips) {
    const TipDot* dot = tips ? tips->DotAt(c.label.entry) : nullptr;
    if (dot && tips->Crowded(c.label.entry))
        return {dot->x, dot->y, dot->radius, dot};
    const MarkStroke line = ShadowLine(s, c.label.entry, sunPath[c.label.entry]);
    return {static_cast<double>(line.to.x), static_cast<double>(line.to.y), line.penWidth / 2 + 1,
            nullptr};
}

} // namespace

bool SunIsUp(double azimuth) {
    return azimuth > BelowHorizon && std::isfinite(azimuth);
}

double ShadowAngle(double azimuth) {
    return Normalize360(270.0 - azimuth) * DegreeFactor;
}

bool LinesClearOf(const SheetLengths& lengths, const SunPathTable& sunPath,
                  const std::vector<TextCell>& obstacles) {
    try {
        return ObstaclesCrossed(lengths, sunPath, obstacles) == 0;
    } catch (const FloatError&) {
        return false;
    }
}

LabelLayout LayOutHourLabels(Canvas& canvas, const SheetLengths& designed, std::int32_t width,
                             std::int32_t height, const SunPathTable& sunPath,
                             const std::vector<TextCell>& obstacles, const ShadowTips* tips) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < sunPath.size(); i += 6) // every half hour
        if (SunIsUp(sunPath[i]))
            candidates.push_back(Measure(canvas, designed, i, sunPath[i]));

    const TextCell frame = MarginFrame(designed, width, height);
    const SheetLengths s =
        Shrunk(designed, ChooseShrink(candidates, designed, frame, obstacles, sunPath));
    for (Candidate& c : candidates)
        c.label.cell = CellAt(c, s, c.extension);

    // Every mark of the sheet is there from the start, the tips' dots too.
    Room room{frame,
              obstacles,
              {},
              SheetMarks(s, width, height, sunPath, s.HasRoomForShadowLines(), tips),
              TextClearance(s),
              TextClearance(s) + 1};
    const Length wholeSheet = (frame.right - frame.left) + (frame.bottom - frame.top);

    // Full hours first, in time order: at the end of its line, or further
    // out along it (the later of two moves out). A crowded hour, whose line
    // cannot be told from its neighbour's, waits to stand by its dot.
    std::vector<Candidate*> waiting;
    for (Candidate& c : candidates) {
        if (!c.label.fullHour)
            continue;
        const bool crowded = tips && tips->DotAt(c.label.entry) && tips->Crowded(c.label.entry);
        c.label.shown =
            !crowded && (room.Free(c.label.cell, true) || MoveClear(c, s, room, wholeSheet));
        if (c.label.shown)
            room.taken.push_back(c.label.cell);
        else
            waiting.push_back(&c);
    }
    // Then the crowded ones and those without room along their lines: by
    // their dots (or their lines' ends) where no line runs, with a leader
    // where they cannot stand beside it. Where the sheet has no tips, a full
    // hour without room is left out; with them, none is, and in the last
    // resort it stands clear of the texts only.
    for (Candidate* c : waiting) {
        if (!tips)
            continue;
        const TipDot* dot = tips->DotAt(c->label.entry);
        // By its line's end, a leader stays outside the fan where it can; by
        // a dot, inside the fan, it cannot.
        const Anchor anchor = AnchorOf(*c, s, sunPath, tips);
        c->label.shown =
            PlaceNear(*c, anchor, s, room, tips, anchor.dot != nullptr) ||
            (dot && PlaceNear(*c, {dot->x, dot->y, dot->radius, dot}, s, room, tips, true)) ||
            (!anchor.dot && PlaceNear(*c, anchor, s, room, tips, true)) ||
            PlaceNearestClearOfTexts(*c, room);
        if (!c->label.shown)
            continue;
        room.taken.push_back(c->label.cell);
        if (c->label.leader)
            room.marks.Add(MarkStroke{c->label.leader->from, c->label.leader->to, 1});
    }

    // Then the half hours, in time order, in the room the full hours leave:
    // at their places, clear of every text placed so far and of the marks;
    // else left out.
    for (Candidate& c : candidates) {
        if (c.label.fullHour)
            continue;
        c.label.shown = room.Free(c.label.cell, false);
        if (c.label.shown)
            room.halfHours.push_back(c.label.cell);
    }

    LabelLayout layout{s, {}};
    layout.labels.reserve(candidates.size());
    for (Candidate& c : candidates)
        layout.labels.push_back(std::move(c.label));
    return layout;
}

} // namespace horolux
