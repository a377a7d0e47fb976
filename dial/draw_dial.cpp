// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/draw_dial.h"

#include <cmath>
#include <vector>

#include "core/angle.h"
#include "core/hemispheres.h"
#include "dial/dial_geometry.h"
#include "dial/hour_labels.h"

namespace horolux {
namespace {

// Our own credit line, right-aligned at the foot of every sheet. Short, so
// that on a preview of the designed size it stays clear of the validity line
// that starts at the left margin.
constexpr const char* CreditText = "Horolux sundial";

constexpr std::int32_t LabelPoints = 10;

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
    // Plain labels (compass, validity and credit lines) are size 10, not bold.
    void PlainFont() {
        canvas_.SetFontSize(LabelPoints);
        canvas_.SetFontBold(false);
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

void DrawCompassLabels(SheetPen& pen, const SheetLengths& s) {
    pen.PlainFont();
    Canvas& canvas = pen.canvas();
    const std::string north = "North";
    const Length northWidth = canvas.TextWidth(north);
    const Length northHeight = canvas.TextHeight(north);
    pen.Write(s.CentreX - northWidth / 2, s.CentreY - s.PixelsPerCm - northHeight - s.LabelGap,
              north);
    const std::string south = "South";
    const Length southWidth = canvas.TextWidth(south);
    pen.Write(s.CentreX - southWidth / 2, s.CentreY + s.PixelsPerCm + s.LabelGap, south);
}

// The earliest and latest directions (radians on the sheet) of one kind of
// mark, for the arc that joins their line ends.
struct MarkRange {
    bool seen = false;
    double first = 0.0;
    double last = 0.0;

    void Record(double angle) {
        if (!seen) {
            first = angle;
            seen = true;
        }
        last = angle;
    }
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
MarkRecord DrawShadowLines(SheetPen& pen, const SheetLengths& s, std::int32_t width,
                           std::int32_t height, const SunPathTable& sunPath) {
    Canvas& canvas = pen.canvas();
    // Laid out first, so that a label can give way to one drawn after it.
    const std::vector<HourLabel> labels = LayOutHourLabels(canvas, s, width, height, sunPath);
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
                canvas.SetFontSize(nextLabel->points);
                canvas.SetFontBold(nextLabel->bold);
                pen.Write(nextLabel->cell.left, nextLabel->cell.top, nextLabel->text);
            }
            ++nextLabel;
        }
    }
    return record;
}

// Each arc lies on the ellipse where the lines of its reach end. Its end points
// are taken k pixels further out but only give directions, so the arc covers
// the directions the shadow swept between the earliest and latest marks. A kind
// of mark never seen leaves both directions at 0: the rays coincide and the
// whole ellipse is drawn.
void DrawArc(SheetPen& pen, const SheetLengths& s, const MarkRange& range, std::int32_t penWidth,
             Length extension, Length k, bool northern) {
    Canvas& canvas = pen.canvas();
    canvas.SetPenWidth(penWidth);
    const Length a = s.BaseSemiAxisX + extension + k;
    const Length b = s.BaseSemiAxisY + extension + k;
    const Point first =
        EllipsePoint(range.first, HalfTurnFor(range.first), a, b, s.CentreX, s.CentreY);
    const Point last =
        EllipsePoint(range.last, HalfTurnFor(range.last), a, b, s.CentreX, s.CentreY);
    // In the north the shadow turns clockwise over the sheet, so the
    // counter-clockwise arc runs from the latest mark back to the earliest.
    const Point start = northern ? last : first;
    const Point end = northern ? first : last;
    canvas.Arc(ToCoordinate(s.CentreX - s.BaseSemiAxisX - extension),
               ToCoordinate(s.CentreY - s.BaseSemiAxisY - extension),
               ToCoordinate(s.CentreX + s.BaseSemiAxisX + extension),
               ToCoordinate(s.CentreY + s.BaseSemiAxisY + extension), start.x, start.y, end.x,
               end.y);
}

void DrawArcs(SheetPen& pen, const SheetLengths& s, const MarkRecord& record, bool northern) {
    DrawArc(pen, s, record.hour, 4, s.HourExtension, 4, northern);
    DrawArc(pen, s, record.tenMinute, 3, s.HalfHourExtension, 3, northern);
    DrawArc(pen, s, record.base, 1, 0, 0, northern);
}

std::string ValidityText(const DialTexts& t) {
    return "Sundial valid at " + t.latitude + " degrees " + t.latitudeHemisphere + ", " +
           t.longitude + " degrees " + t.longitudeHemisphere + " on " + t.day + " " + t.month +
           " " + t.year;
}

void DrawFootLines(SheetPen& pen, const SheetLengths& s, std::int32_t width, std::int32_t height,
                   const DialTexts& texts) {
    Canvas& canvas = pen.canvas();
    const Length p = s.PixelsPerCm;

    pen.PlainFont();
    const std::string validity = ValidityText(texts);
    const Length validityWidth = canvas.TextWidth(validity);
    const Length validityHeight = canvas.TextHeight(validity);
    pen.Write(p, Length{height} - p - validityHeight, validity);

    pen.PlainFont();
    const std::string credit = CreditText;
    const Length creditWidth = canvas.TextWidth(credit);
    const Length creditHeight = canvas.TextHeight(credit);
    const Length creditLeft = Length{width} - p - creditWidth;
    // The validity line says what the dial is for and is never cut: on a
    // narrow preview, or with coordinates typed to many decimals, the credit
    // line gives way rather than touch it.
    if (creditLeft <= p + validityWidth)
        return;
    pen.Write(creditLeft, Length{height} - p - creditHeight, credit);
}

} // namespace

void DrawDial(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
              const SunPathTable& sunPath, const DialTexts& texts) {
    const SheetLengths s = SheetLengthsFor(width, height, resolution);
    SheetPen pen(canvas);

    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, width, height);

    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.SetPenWidth(1);
    DrawStickCircle(pen, s);
    DrawCompassCross(pen, s);
    DrawCompassLabels(pen, s);

    canvas.SetPenColor(Black);
    canvas.SetPenStyle(PenStyle::Solid);

    // A sheet too small for the base ellipse (a small preview) keeps its frame
    // and its two foot lines but has no room for the shadow lines.
    if (s.HasRoomForShadowLines()) {
        const MarkRecord record = DrawShadowLines(pen, s, width, height, sunPath);
        DrawArcs(
            pen, s, record,
            ParseHemispheres(texts.latitudeHemisphere, texts.longitudeHemisphere).northernArcs);
    }

    DrawFootLines(pen, s, width, height, texts);
}

} // namespace horolux
