// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every mark the sheet draws besides its texts (the compass cross and the
// stick's circle, the shadow lines and the arcs that join them, the tips'
// curve and dots), worked out once: the drawing draws them from here, and the
// layout keeps every text clear of them. A text over the lines can be read no
// better than the lines under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/sun_path.h"
#include "dial/dial_geometry.h"

namespace horolux {

struct ShadowTips;

// A straight stroke from one point to another, with the pen it is drawn in.
struct MarkStroke {
    Point from, to;
    std::int32_t penWidth = 1;
};

// The shadow line of a table entry with the sun up: from the circle the lines
// start on to the ellipse of its class's reach, in its class's pen.
MarkStroke ShadowLine(const SheetLengths& lengths, std::size_t entry, double azimuth);

// An arc as the canvas draws it (Canvas::Arc): the box of its ellipse and the
// two points whose rays bound it, counter-clockwise from start to end.
struct MarkArc {
    Length left = 0, top = 0, right = 0, bottom = 0;
    Point start, end;
    std::int32_t penWidth = 1;
};

// The arcs that join the ends of the day's full-hour lines, ten-minute lines
// and shortest lines, each from the first line of its kind to the last.
std::vector<MarkArc> ShadowArcs(const SheetLengths& lengths, const SunPathTable& sunPath);

// The arc as straight pieces, each of at most a degree of its sweep.
std::vector<MarkStroke> ArcPieces(const MarkArc& arc);

// The marks a text keeps clear of, filed by where they lie so that a cell is
// tried against the few near it only.
class MarkMap {
public:
    // A map of a sheet of that size, filed in squares of the given side.
    MarkMap(Length width, Length height, Length square);

    void Add(const MarkStroke& stroke);
    // A filled shape (a dot, the stick's circle) by its box.
    void Add(const TextCell& box);

    // Whether the cell comes within the clearance of a box, or of a stroke
    // beyond the stroke's half width.
    bool Touches(const TextCell& cell, Length clearance) const;

private:
    struct Mark {
        bool box = false;
        MarkStroke stroke;
        TextCell cell;
    };
    void File(std::size_t index, const TextCell& reach);
    bool TouchesMark(const Mark& mark, const TextCell& cell, Length clearance) const;

    Length square_;
    Length columns_, rows_;
    std::int32_t widestPen_ = 1;
    std::vector<Mark> marks_;
    std::vector<std::vector<std::size_t>> squares_;
};

// Whether a straight stroke passes through a box, its edges included.
bool StrokeCrosses(Point from, Point to, const TextCell& box);

// The marks of the sheet laid out with these lengths: the cross and the
// stick's circle, the tips' curve and dots where the sheet has them (none for
// a null tips), and with shadowLines the shadow lines and their arcs.
MarkMap SheetMarks(const SheetLengths& lengths, std::int32_t width, std::int32_t height,
                   const SunPathTable& sunPath, bool shadowLines, const ShadowTips* tips);

// The compass cross's ten strokes: four arms of a centimetre from the stick's
// foot, each ending in an open arrowhead of two 45-degree strokes.
std::vector<MarkStroke> CompassCross(const SheetLengths& lengths);

// The box of the stick's circle around its foot.
TextCell StickCircle(const SheetLengths& lengths);

} // namespace horolux
