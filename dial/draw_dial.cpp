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
#include "dial/sheet_marks.h"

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

void DrawStrokes(SheetPen& pen, const std::vector<MarkStroke>& strokes) {
    for (const MarkStroke& stroke : strokes) {
        pen.canvas().MoveTo(stroke.from.x, stroke.from.y);
        pen.canvas().LineTo(stroke.to.x, stroke.to.y);
    }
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

// One line per moment at which the sun is up, in the direction of the stick's
// shadow, from the 2 cm circle to the ellipse of its class's reach.
void DrawShadowLines(SheetPen& pen, const SheetLengths& s, const std::vector<HourLabel>& labels,
                     const SunPathTable& sunPath) {
    Canvas& canvas = pen.canvas();
    auto nextLabel = labels.begin();
    for (std::size_t i = 0; i < sunPath.size(); ++i) {
        if (!SunIsUp(sunPath[i]))
            continue;
        const MarkStroke line = ShadowLine(s, i, sunPath[i]);
        canvas.SetPenWidth(line.penWidth);
        canvas.MoveTo(line.from.x, line.from.y);
        canvas.LineTo(line.to.x, line.to.y);

        // Each label right after its own line (it covers none), and its
        // leader, where it has one, right before it: thin, from its dot to
        // its cell.
        if (nextLabel != labels.end() && nextLabel->entry == i) {
            if (nextLabel->shown) {
                const PlacedText& label = *nextLabel;
                if (nextLabel->leader) {
                    canvas.SetPenWidth(1);
                    canvas.MoveTo(nextLabel->leader->from.x, nextLabel->leader->from.y);
                    canvas.LineTo(nextLabel->leader->to.x, nextLabel->leader->to.y);
                }
                WriteTexts(pen, {&label, 1});
            }
            ++nextLabel;
        }
    }
}

// The arcs that join the ends of the lines of each kind.
void DrawArcs(SheetPen& pen, const SheetLengths& s, const SunPathTable& sunPath) {
    Canvas& canvas = pen.canvas();
    for (const MarkArc& arc : ShadowArcs(s, sunPath)) {
        canvas.SetPenWidth(arc.penWidth);
        canvas.Arc(ToCoordinate(arc.left), ToCoordinate(arc.top), ToCoordinate(arc.right),
                   ToCoordinate(arc.bottom), arc.start.x, arc.start.y, arc.end.x, arc.end.y);
    }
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
    DrawStrokes(pen, CompassCross(s));
    WriteTexts(pen, layout.compass);
    if (layout.tips.stickMm > 0)
        DrawTips(pen, layout.tips);

    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Solid);
    if (layout.shadowLines) {
        DrawShadowLines(pen, s, layout.labels, sunPath);
        DrawArcs(pen, s, sunPath);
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
    DrawStrokes(pen, CompassCross(lengths));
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
