// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/sheet_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/angle.h"
#include "core/float_checks.h"
#include "dial/hour_labels.h"
#include "dial/shadow_tips.h"

namespace horolux {
namespace {

// The directions (radians on the sheet) of one kind of mark in time order,
// for the arc that joins their line ends.
struct MarkRange {
    std::vector<double> angles;

    void Record(double angle) { angles.push_back(angle); }
    double First() const { return angles.front(); }
    double Last() const { return angles.back(); }
    double Middle() const { return angles[angles.size() / 2]; }
};

// How far, in radians, the canvas's counter-clockwise arc runs from one
// direction to another. Directions on the sheet grow clockwise (y is down), so
// counter-clockwise is toward smaller angles.
double CounterClockwiseSweep(double from, double to) {
    const double turn = 2.0 * ProgramPi;
    double sweep = std::fmod(from - to, turn);
    if (sweep < 0.0)
        sweep += turn;
    return sweep;
}

// Each arc lies on the ellipse where the lines of its reach end and runs from
// the first line of its kind to the last, the way round that passes through
// the middle one (of two lines, the shorter way). Which way the shadow turns depends on which side
// of the zenith the noon sun stands, not on the hemisphere: in the tropics' summer it turns the
// other way, so the direction is read from the lines themselves. Its end points are taken k pixels
// further out but only give directions. A kind of mark never seen, or seen once, has nothing to
// join.
void AddArc(std::vector<MarkArc>& arcs, const SheetLengths& s, const MarkRange& range,
            std::int32_t penWidth, Length extension, Length k) {
    if (range.angles.size() < 2)
        return;
    const Length a = s.BaseSemiAxisX + extension + k;
    const Length b = s.BaseSemiAxisY + extension + k;
    const double firstAngle = range.First(), lastAngle = range.Last();
    const double sweep = CounterClockwiseSweep(firstAngle, lastAngle);
    // Two lines have no middle one between them: the shorter way round.
    const bool throughMiddle = range.angles.size() == 2
                                   ? sweep <= ProgramPi
                                   : CounterClockwiseSweep(firstAngle, range.Middle()) <= sweep;
    const Point first =
        EllipsePoint(firstAngle, HalfTurnFor(firstAngle), a, b, s.CentreX, s.CentreY);
    const Point last = EllipsePoint(lastAngle, HalfTurnFor(lastAngle), a, b, s.CentreX, s.CentreY);
    const Point start = throughMiddle ? first : last;
    const Point end = throughMiddle ? last : first;
    // Coinciding end points draw the whole ellipse: right for a day whose
    // shadow goes all the way round, wrong for lines a pixel apart.
    const double arcSweep = throughMiddle ? sweep : 2.0 * ProgramPi - sweep;
    if (start == end && arcSweep < ProgramPi)
        return;
    arcs.push_back({s.CentreX - s.BaseSemiAxisX - extension,
                    s.CentreY - s.BaseSemiAxisY - extension,
                    s.CentreX + s.BaseSemiAxisX + extension,
                    s.CentreY + s.BaseSemiAxisY + extension, start, end, penWidth});
}

} // namespace

MarkStroke ShadowLine(const SheetLengths& s, std::size_t entry, double azimuth) {
    const double angle = ShadowAngle(azimuth);
    const MomentStyle style = StyleOf(ClassOfMinute(static_cast<std::int32_t>(5 * entry)));
    const Length extension = ExtensionFor(style.reach, s);
    const Length inner = s.InnerRadius;
    const Point from{Round(Checked(static_cast<double>(s.CentreX) +
                                   static_cast<double>(inner) * std::cos(angle))),
                     Round(Checked(static_cast<double>(s.CentreY) +
                                   static_cast<double>(inner) * std::sin(angle)))};
    const Point to = EllipsePoint(angle, HalfTurnFor(angle), s.BaseSemiAxisX + extension,
                                  s.BaseSemiAxisY + extension, s.CentreX, s.CentreY);
    return {from, to, style.penWidth};
}

std::vector<MarkArc> ShadowArcs(const SheetLengths& s, const SunPathTable& sunPath) {
    MarkRange hour, tenMinute, base;
    for (std::size_t i = 0; i < sunPath.size(); ++i) {
        if (!SunIsUp(sunPath[i]))
            continue;
        const double angle = ShadowAngle(sunPath[i]);
        switch (ClassOfMinute(static_cast<std::int32_t>(5 * i))) {
        case MomentClass::FullHour:
            hour.Record(angle);
            break;
        case MomentClass::TenMinute:
            tenMinute.Record(angle);
            break;
        case MomentClass::QuarterHour:
        case MomentClass::FiveMinute:
            base.Record(angle);
            break;
        case MomentClass::HalfHour:
            break;
        }
    }
    std::vector<MarkArc> arcs;
    AddArc(arcs, s, hour, 4, s.HourExtension, 4);
    AddArc(arcs, s, tenMinute, 3, s.HalfHourExtension, 3);
    AddArc(arcs, s, base, 1, 0, 0);
    return arcs;
}

std::vector<MarkStroke> ArcPieces(const MarkArc& arc) {
    const double cx = static_cast<double>(arc.left + arc.right) / 2.0;
    const double cy = static_cast<double>(arc.top + arc.bottom) / 2.0;
    const double a = static_cast<double>(arc.right - arc.left) / 2.0;
    const double b = static_cast<double>(arc.bottom - arc.top) / 2.0;
    std::vector<MarkStroke> pieces;
    // An arc whose ellipse reaches beyond the canvas's coordinates is never
    // drawn (the drawing fails on its box first): nothing to keep clear of.
    constexpr std::int32_t halfRange = std::numeric_limits<std::int32_t>::max() / 2;
    const double limit = halfRange;
    if (!(a > 0.0 && b > 0.0) || std::abs(cx) + a > limit || std::abs(cy) + b > limit)
        return pieces;
    const double from = std::atan2(arc.start.y - cy, arc.start.x - cx);
    const double to = std::atan2(arc.end.y - cy, arc.end.x - cx);
    const double turn = 2.0 * ProgramPi;
    double sweep = std::fmod(from - to, turn);
    if (sweep <= 0.0)
        sweep += turn;
    const auto point = [&](double angle) {
        const double c = std::cos(angle), n = std::sin(angle);
        const double r = 1.0 / std::sqrt(c * c / (a * a) + n * n / (b * b));
        return Point{Round(Checked(cx + r * c)), Round(Checked(cy + r * n))};
    };
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / (turn / 360.0))));
    Point previous = point(from);
    for (int k = 1; k <= steps; ++k) {
        const Point next = point(from - sweep * k / steps);
        pieces.push_back({previous, next, arc.penWidth});
        previous = next;
    }
    return pieces;
}

bool StrokeCrosses(Point from, Point to, const TextCell& box) {
    // Liang and Barsky's clipping of the segment to the closed box.
    double t0 = 0.0, t1 = 1.0;
    const double x0 = from.x, y0 = from.y;
    const double dx = static_cast<double>(to.x) - x0, dy = static_cast<double>(to.y) - y0;
    const double edges[4][2] = {{-dx, x0 - static_cast<double>(box.left)},
                                {dx, static_cast<double>(box.right) - x0},
                                {-dy, y0 - static_cast<double>(box.top)},
                                {dy, static_cast<double>(box.bottom) - y0}};
    for (const auto& edge : edges) {
        const double q = edge[0], r = edge[1];
        if (q == 0.0) {
            if (r < 0.0)
                return false;
            continue;
        }
        const double t = r / q;
        if (q < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// At most 256 squares a side, however large the sheet.
MarkMap::MarkMap(Length width, Length height, Length square)
    : square_(std::max({Length{8}, square, width / 256 + 1, height / 256 + 1})),
      columns_(std::max<Length>(1, width / square_ + 1)),
      rows_(std::max<Length>(1, height / square_ + 1)),
      squares_(static_cast<std::size_t>(columns_ * rows_)) {}

void MarkMap::File(std::size_t index, const TextCell& reach) {
    const auto clampColumn = [&](Length x) {
        return std::clamp<Length>(x / square_, 0, columns_ - 1);
    };
    const auto clampRow = [&](Length y) { return std::clamp<Length>(y / square_, 0, rows_ - 1); };
    for (Length row = clampRow(reach.top); row <= clampRow(reach.bottom); ++row)
        for (Length column = clampColumn(reach.left); column <= clampColumn(reach.right); ++column)
            squares_[static_cast<std::size_t>(row * columns_ + column)].push_back(index);
}

void MarkMap::Add(const MarkStroke& stroke) {
    widestPen_ = std::max(widestPen_, stroke.penWidth);
    marks_.push_back({false, stroke, {}});
    const std::size_t index = marks_.size() - 1;
    const Length half = stroke.penWidth / 2 + 1;
    const Length top = std::min(stroke.from.y, stroke.to.y) - half;
    const Length bottom = std::max(stroke.from.y, stroke.to.y) + half;
    // Row by row, only the squares the stroke passes through: a long line's
    // box would hold most of the sheet.
    const double x0 = stroke.from.x, y0 = stroke.from.y;
    const double dx = static_cast<double>(stroke.to.x) - x0;
    const double dy = static_cast<double>(stroke.to.y) - y0;
    const Length firstRow = std::clamp<Length>(top / square_, 0, rows_ - 1);
    const Length lastRow = std::clamp<Length>(bottom / square_, 0, rows_ - 1);
    for (Length row = firstRow; row <= lastRow; ++row) {
        double t0 = 0.0, t1 = 1.0;
        if (dy != 0.0) {
            const double a = (static_cast<double>(row * square_ - half) - y0) / dy;
            const double b = (static_cast<double>((row + 1) * square_ + half) - y0) / dy;
            t0 = std::clamp(std::min(a, b), 0.0, 1.0);
            t1 = std::clamp(std::max(a, b), 0.0, 1.0);
        }
        const double xa = x0 + dx * t0, xb = x0 + dx * t1;
        const auto left = static_cast<Length>(std::floor(std::min(xa, xb))) - half;
        const auto right = static_cast<Length>(std::ceil(std::max(xa, xb))) + half;
        File(index, {left, row * square_, right, row * square_});
    }
}

void MarkMap::Add(const TextCell& box) {
    marks_.push_back({true, {}, box});
    File(marks_.size() - 1, box);
}

bool MarkMap::TouchesMark(const Mark& mark, const TextCell& cell, Length clearance) const {
    if (mark.box)
        return cell.Widened(clearance).Overlaps(mark.cell);
    return StrokeCrosses(mark.stroke.from, mark.stroke.to,
                         cell.Widened(clearance + (mark.stroke.penWidth + 1) / 2));
}

bool MarkMap::Touches(const TextCell& cell, Length clearance) const {
    const TextCell reach = cell.Widened(clearance + widestPen_);
    const auto column = [&](Length x) { return std::clamp<Length>(x / square_, 0, columns_ - 1); };
    const auto row = [&](Length y) { return std::clamp<Length>(y / square_, 0, rows_ - 1); };
    for (Length r = row(reach.top); r <= row(reach.bottom); ++r)
        for (Length c = column(reach.left); c <= column(reach.right); ++c)
            for (const std::size_t index : squares_[static_cast<std::size_t>(r * columns_ + c)])
                if (TouchesMark(marks_[index], cell, clearance))
                    return true;
    return false;
}

std::vector<MarkStroke> CompassCross(const SheetLengths& s) {
    const Length cx = s.CentreX, cy = s.CentreY, p = s.PixelsPerCm, a = s.ArrowSize;
    const auto at = [](Length x, Length y) { return Point{ToCoordinate(x), ToCoordinate(y)}; };
    return {
        {at(cx, cy - p), at(cx, cy + p), 1},         {at(cx, cy - p), at(cx - a, cy - p + a), 1},
        {at(cx, cy - p), at(cx + a, cy - p + a), 1}, {at(cx, cy + p), at(cx - a, cy + p - a), 1},
        {at(cx, cy + p), at(cx + a, cy + p - a), 1}, {at(cx - p, cy), at(cx + p, cy), 1},
        {at(cx - p, cy), at(cx - p + a, cy - a), 1}, {at(cx - p, cy), at(cx - p + a, cy + a), 1},
        {at(cx + p, cy), at(cx + p - a, cy - a), 1}, {at(cx + p, cy), at(cx + p - a, cy + a), 1},
    };
}

TextCell StickCircle(const SheetLengths& s) {
    return {s.CentreX - s.StickRadius, s.CentreY - s.StickRadius, s.CentreX + s.StickRadius,
            s.CentreY + s.StickRadius};
}

MarkMap SheetMarks(const SheetLengths& s, std::int32_t width, std::int32_t height,
                   const SunPathTable& sunPath, bool shadowLines, const ShadowTips* tips) {
    MarkMap marks(width, height, s.PixelsPerCm);
    for (const MarkStroke& stroke : CompassCross(s))
        marks.Add(stroke);
    marks.Add(StickCircle(s));
    if (tips && tips->stickMm > 0) {
        for (const std::vector<Point>& curve : tips->curves)
            for (std::size_t k = 1; k < curve.size(); ++k)
                marks.Add(MarkStroke{curve[k - 1], curve[k], 1});
        for (const TipDot& dot : tips->dots)
            marks.Add(dot.Box());
    }
    if (!shadowLines)
        return marks;
    for (std::size_t i = 0; i < sunPath.size(); ++i)
        if (SunIsUp(sunPath[i]))
            marks.Add(ShadowLine(s, i, sunPath[i]));
    for (const MarkArc& arc : ShadowArcs(s, sunPath))
        for (const MarkStroke& piece : ArcPieces(arc))
            marks.Add(piece);
    return marks;
}

} // namespace horolux
