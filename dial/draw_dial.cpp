// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/draw_dial.h"

#include <cmath>
#include <span>
#include <vector>

#include "core/angle.h"
#include "dial/dial_geometry.h"
#include "dial/foot_lines.h"
#include "dial/hour_labels.h"
#include "dial/placed_text.h"
#include "dial/sheet_layout.h"

namespace horolux {
namespace {

// Every coordinate reaches the canvas through these, checked to fit 32 bits.
class SheetPen {
public:
    explicit SheetPen(Canvas& canvas) : canvas_(canvas) {}

    void MoveTo(Length x, Length y) { canvas_.MoveTo(ToCoordinate(x), ToCoordinate(y)); }
    void LineTo(Length x, Length y) { canvas_.LineTo(ToCoordinate(x), ToCoordinate(y)); }
    void Stroke(Length x0, Length y0, Length x1, Length y1) {
        MoveTo(x0, y0);
        LineTo(x1, y1);
    }
    void Write(Length x, Length y, const std::string& text) {
        canvas_.WriteText(ToCoordinate(x), ToCoordinate(y), text);
    }
    Canvas& canvas() { return canvas_; }

private:
    Canvas& canvas_;
};

void DrawStickCircle(SheetPen& pen, const SheetLengths& s) {
    pen.canvas().Ellipse(
        ToCoordinate(s.CentreX - s.StickRadius), ToCoordinate(s.CentreY - s.StickRadius),
        ToCoordinate(s.CentreX + s.StickRadius), ToCoordinate(s.CentreY + s.StickRadius));
}

// Four arms of 1 cm, each ending in an open arrowhead of two 45-degree strokes
// pointing back toward the centre.
void DrawCompassCross(SheetPen& pen, const SheetLengths& s) {
    const Length cx = s.CentreX, cy = s.CentreY, p = s.PixelsPerCm, a = s.ArrowSize;
    pen.Stroke(cx, cy - p, cx, cy + p);
    pen.Stroke(cx, cy - p, cx - a, cy - p + a);
    pen.Stroke(cx, cy - p, cx + a, cy - p + a);
    pen.Stroke(cx, cy + p, cx - a, cy + p - a);
    pen.Stroke(cx, cy + p, cx + a, cy + p - a);
    pen.Stroke(cx - p, cy, cx + p, cy);
    pen.Stroke(cx - p, cy, cx - p + a, cy - a);
    pen.Stroke(cx - p, cy, cx - p + a, cy + a);
    pen.Stroke(cx + p, cy, cx + p - a, cy - a);
    pen.Stroke(cx + p, cy, cx + p - a, cy + a);
}

// Every text on the sheet is written here, each in the font it was measured
// in, at its cell, on the brush's colour over whatever was drawn before it.
void WriteTexts(SheetPen& pen, std::span<const PlacedText> texts) {
    Canvas& canvas = pen.canvas();
    for (const PlacedText& text : texts) {
        canvas.SetFontSize(text.points);
        canvas.SetFontBold(text.bold);
        pen.Write(text.cell.left, text.cell.top, text.text);
    }
}

// The directions (radians on the sheet) of one kind of mark in time order,
// for the arc that joins their line ends.
struct MarkRange {
    std::vector<double> angles;

    void Record(double angle) { angles.push_back(angle); }
    bool Empty() const { return angles.empty(); }
    double First() const { return angles.front(); }
    double Last() const { return angles.back(); }
    double Middle() const { return angles[angles.size() / 2]; }
};

struct MarkRecord {
    MarkRange hour, tenMinute, base;

    MarkRange* For(MomentClass moment) {
        switch (moment) {
        case MomentClass::FullHour:
            return &hour;
        case MomentClass::TenMinute:
            return &tenMinute;
        case MomentClass::QuarterHour:
        case MomentClass::FiveMinute:
            return &base;
        case MomentClass::HalfHour:
            break;
        }
        return nullptr;
    }
};

// One line per moment at which the sun is up, in the direction of the stick's
// shadow, from the 2 cm circle to the ellipse of its class's reach.
MarkRecord DrawShadowLines(SheetPen& pen, const SheetLengths& s,
                           const std::vector<HourLabel>& labels, const SunPathTable& sunPath) {
    Canvas& canvas = pen.canvas();
    auto nextLabel = labels.begin();

    MarkRecord record;
    for (std::size_t i = 0; i < sunPath.size(); ++i) {
        const double azimuth = sunPath[i];
        if (!SunIsUp(azimuth))
            continue;
        const double angle = ShadowAngle(azimuth);
        const double halfTurn = HalfTurnFor(angle);

        const auto minutes = static_cast<std::int32_t>(5 * i);
        const MomentClass moment = ClassOfMinute(minutes);
        const MomentStyle style = StyleOf(moment);
        const Length extension = ExtensionFor(style.reach, s);
        canvas.SetPenWidth(style.penWidth);
        if (MarkRange* range = record.For(moment))
            range->Record(angle);

        const Length inner = s.InnerRadius;
        pen.MoveTo(Round(Checked(static_cast<double>(s.CentreX) +
                                 static_cast<double>(inner) * std::cos(angle))),
                   Round(Checked(static_cast<double>(s.CentreY) +
                                 static_cast<double>(inner) * std::sin(angle))));
        const Point end = EllipsePoint(angle, halfTurn, s.BaseSemiAxisX + extension,
                                       s.BaseSemiAxisY + extension, s.CentreX, s.CentreY);
        pen.LineTo(end.x, end.y);

        // Each label right after its own line, so that its opaque cell lies
        // over the lines drawn before it.
        if (nextLabel != labels.end() && nextLabel->entry == i) {
            if (nextLabel->shown) {
                const PlacedText& label = *nextLabel;
                WriteTexts(pen, {&label, 1});
            }
            ++nextLabel;
        }
    }
    return record;
}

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
void DrawArc(SheetPen& pen, const SheetLengths& s, const MarkRange& range, std::int32_t penWidth,
             Length extension, Length k) {
    if (range.angles.size() < 2)
        return;
    Canvas& canvas = pen.canvas();
    canvas.SetPenWidth(penWidth);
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
    canvas.Arc(ToCoordinate(s.CentreX - s.BaseSemiAxisX - extension),
               ToCoordinate(s.CentreY - s.BaseSemiAxisY - extension),
               ToCoordinate(s.CentreX + s.BaseSemiAxisX + extension),
               ToCoordinate(s.CentreY + s.BaseSemiAxisY + extension), start.x, start.y, end.x,
               end.y);
}

void DrawArcs(SheetPen& pen, const SheetLengths& s, const MarkRecord& record) {
    DrawArc(pen, s, record.hour, 4, s.HourExtension, 4);
    DrawArc(pen, s, record.tenMinute, 3, s.HalfHourExtension, 3);
    DrawArc(pen, s, record.base, 1, 0, 0);
}

// The thin curve through the five-minute tips, then a filled dot at each full
// and half hour's, before the lines so that no line's label covers a dot and
// the lines run on through them.
void DrawTips(SheetPen& pen, const ShadowTips& tips) {
    Canvas& canvas = pen.canvas();
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    for (const std::vector<Point>& curve : tips.curves) {
        pen.MoveTo(curve.front().x, curve.front().y);
        for (std::size_t k = 1; k < curve.size(); ++k)
            pen.LineTo(curve[k].x, curve[k].y);
    }
    canvas.SetBrushColor(Black);
    for (const TipDot& dot : tips.dots) {
        const TextCell box = dot.Box();
        canvas.Ellipse(ToCoordinate(box.left), ToCoordinate(box.top), ToCoordinate(box.right),
                       ToCoordinate(box.bottom));
    }
    // Every text is written on the brush's colour.
    canvas.SetBrushColor(White);
}

void DrawScaleBar(SheetPen& pen, const ScaleBar& bar) {
    pen.canvas().SetPenWidth(bar.penWidth);
    pen.Stroke(bar.left, bar.y, bar.right, bar.y);
    pen.Stroke(bar.left, bar.y - bar.tick, bar.left, bar.y);
    pen.Stroke(bar.right, bar.y - bar.tick, bar.right, bar.y);
    WriteTexts(pen, {&bar.label, 1});
}

void DrawSheet(Canvas& canvas, std::int32_t width, std::int32_t height, const SunPathTable& sunPath,
               const SheetLayout& layout) {
    const SheetLengths& s = layout.lengths;
    SheetPen pen(canvas);

    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, width, height);

    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.SetPenWidth(1);
    DrawStickCircle(pen, s);
    DrawCompassCross(pen, s);
    WriteTexts(pen, layout.compass);
    if (layout.tips.stickMm > 0)
        DrawTips(pen, layout.tips);

    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Solid);
    if (layout.shadowLines) {
        const MarkRecord record = DrawShadowLines(pen, s, layout.labels, sunPath);
        DrawArcs(pen, s, record);
    }

    WriteTexts(pen, layout.foot.lines);
    WriteTexts(pen, layout.stickNote);
    if (layout.scaleBar)
        DrawScaleBar(pen, *layout.scaleBar);
}

} // namespace

void DrawStickAndCross(Canvas& canvas, const SheetLengths& lengths) {
    SheetPen pen(canvas);
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.SetPenWidth(1);
    DrawStickCircle(pen, lengths);
    DrawCompassCross(pen, lengths);
}

void WritePlacedTexts(Canvas& canvas, std::span<const PlacedText> texts) {
    SheetPen pen(canvas);
    WriteTexts(pen, texts);
}

void DrawScaleBar(Canvas& canvas, const ScaleBar& bar) {
    SheetPen pen(canvas);
    DrawScaleBar(pen, bar);
}

void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              const SunPathTable& sunPath, const DialTexts& texts) {
    // Every text is placed before anything is drawn, so that none covers
    // another.
    const SheetLayout layout = LayOutSheet(canvas, width, height, resolution, sunPath, texts);
    DrawSheet(canvas, width, height, sunPath, layout);
}

void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              const SunDay& day, const DialTexts& texts, const StickRequest& stick) {
    const SheetLayout layout = LayOutSheet(canvas, width, height, resolution, day, texts, stick);
    DrawSheet(canvas, width, height, day.azimuths, layout);
}

} // namespace horolux
