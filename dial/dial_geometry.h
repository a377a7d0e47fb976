// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the dial sheet: the lengths derived from the sheet's size and
// resolution, the classes of the day's moments, and the points where a shadow
// direction meets an ellipse around the stick.
//
// Kept apart from the drawing so that the numbers can be checked on their own.
#pragma once

#include <cstdint>
#include <vector>

namespace horolux {

// Lengths on the sheet, in device pixels. They are the 32-bit values of the
// sheet's arithmetic (integer quotients truncated toward zero), held in 64 bits
// so that no sum or difference of them can overflow whatever size and
// resolution a caller passes; every coordinate is narrowed back to 32 bits, with
// a check, only when it is handed to the canvas.
using Length = std::int64_t;

// One centimetre on a device of the given horizontal resolution in dots per
// inch: resolution / 2.54 to the nearest integer, an exact half to even.
Length PixelsPerCmFor(std::int32_t resolution);

struct SheetLengths {
    Length PixelsPerCm = 0;
    Length CentreX = 0, CentreY = 0;             // the stick's foot
    Length StickRadius = 0;                      // half side of the stick circle's box
    Length ArrowSize = 0;                        // both legs of an arrowhead stroke
    Length LabelGap = 0;                         // between a mark's end and its label
    Length InnerRadius = 0;                      // every shadow line begins on this circle
    Length BaseSemiAxisX = 0, BaseSemiAxisY = 0; // the ellipse the shortest lines end on
    Length HourExtension = 0;                    // full-hour reach beyond that ellipse
    Length HalfHourExtension = 0;                // half-hour and ten-minute reach

    // The shadow lines, labels and arcs need a base ellipse outside the
    // circle the lines start on: a sheet at least 10 cm wide and high. On a
    // smaller one the lines would run inward and the arcs across the compass
    // words.
    bool HasRoomForShadowLines() const {
        return BaseSemiAxisX > 0 && BaseSemiAxisY > 0 && BaseSemiAxisX >= InnerRadius &&
               BaseSemiAxisY >= InnerRadius;
    }
};

SheetLengths SheetLengthsFor(std::int32_t width, std::int32_t height, std::int32_t resolution);

// The kinds of moment, decided by the minutes m = 5 i after 0:00 of table
// entry i, tested for divisibility by 60, 30, 15 and 10 in this order.
enum class MomentClass { FullHour, HalfHour, QuarterHour, TenMinute, FiveMinute };

MomentClass ClassOfMinute(std::int32_t minutes);

// How a moment of a class is drawn: the pen width in device pixels, and how
// far its line reaches beyond the base ellipse.
enum class Reach { Base, HalfHour, Hour };
struct MomentStyle {
    std::int32_t penWidth;
    Reach reach;
};
MomentStyle StyleOf(MomentClass moment);
Length ExtensionFor(Reach reach, const SheetLengths& lengths);

struct Point {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The half turn (0 or the program's pi) that EllipsePoint adds to its arc
// tangent to put the point on the side of the centre the angle points to.
//
// The construction tests the angle against 90 and 270 degrees (or 1.570796 and
// 4.712388 radians). With pi taken as 3.141592 those bounds convert to slightly
// less than the true right angles where the tangent changes sign, and in the
// thin slivers between them the point would land on the far side of the stick.
// The cosine's sign is the same test everywhere else and right in the slivers.
double HalfTurnFor(double angleRadians);

// The point at parametric angle arctan(tan(angle) * a / b) + halfTurn on the
// ellipse of semi-axes a (across) and b (down) centred on (centreX, centreY),
// rounded to the nearest pixel, halves to even. With HalfTurnFor(angle) and
// positive semi-axes it is where the ray from the centre at that angle (y
// down) meets the ellipse. Throws FloatError for b = 0 or a point outside the
// 32-bit range.
Point EllipsePoint(double angleRadians, double halfTurn, Length a, Length b, Length centreX,
                   Length centreY);

// A length as a canvas coordinate: FloatError (overflow) outside 32 bits.
std::int32_t ToCoordinate(Length value);

// A text's cell on the sheet, or the box of anything the texts keep clear of
// (a tip's dot, the scale bar): left and top included, right and bottom not.
// Every text is placed by the same rules: inside the sheet's margin, and clear
// of the texts and boxes placed before it.
struct TextCell {
    Length left = 0, top = 0, right = 0, bottom = 0;

    // The cell grown by the clearance on all four sides.
    TextCell Widened(Length clearance) const {
        return {left - clearance, top - clearance, right + clearance, bottom + clearance};
    }
    // Cells that only share an edge do not overlap.
    bool Overlaps(const TextCell& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    // Whether the cell comes closer than the clearance to any of the others.
    bool OverlapsAny(const std::vector<TextCell>& others, Length clearance = 0) const;
    // Whether the cell lies whole inside the frame; touching its edges is inside.
    bool Inside(const TextCell& frame) const {
        return left >= frame.left && top >= frame.top && right <= frame.right &&
               bottom <= frame.bottom;
    }
    // Whether the cell keeps the sheet's margin: see MarginFrame.
    bool InsideMargin(const SheetLengths& lengths, Length width, Length height) const;
};

// Where every text stays on a sheet of width x height: the sheet less its
// margin, a centimetre, on all four sides.
TextCell MarginFrame(const SheetLengths& lengths, Length width, Length height);

// The least room a full-hour label keeps from every other text, and the
// foot lines and the tips' notes from the texts placed before them: a quarter
// of the label gap (half a millimetre). Cells that only touch would read as
// one run of text ("16:0017:00"). Half hours, smaller and lighter, only need
// not overlap: on crowded days the clearance would leave more of them out.
inline Length TextClearance(const SheetLengths& lengths) {
    return lengths.LabelGap / 4;
}

} // namespace horolux
