// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/year_sheet_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/float_checks.h"
#include "dial/sheet_layout.h"
#include "dial/year_sheet_texts.h"

namespace horolux {
namespace {

// Resolutions are in pixels per inch, so 254 would give 10 pixels to the millimetre.
constexpr double MmPerInch = 25.4;
constexpr Color DateLineGrey{110, 110, 110};
// The lines' widths on the page.
constexpr double FullHourPenMm = 0.45;
constexpr double HalfHourPenMm = 0.2;
// These pen widths serve both DrawYearSheet and YearMarks, so a change here also moves what the
// compass words keep clear of.
constexpr double DateLinePenMm = 0.25;
// The notes' widest line, as the stick note's on the day sheet.
constexpr Length NoteWidthCm = 8;
// How many of a curve's points are tried for its label, from its outer end.
constexpr std::size_t LabelTries = 24;

// A canvas position before rounding. Keeping the fraction until a point is drawn stops rounding
// errors from adding up along a run.
struct PixelPoint {
    double x = 0.0, y = 0.0;
};

// The stick's foot lies on the sheet's centre and both systems run east and south, so no axis is
// flipped. At 10 pixels to the millimetre, the tip (30, -20) lands 300 pixels right of the centre
// and 200 above it.
PixelPoint ToPixels(TipOffset p, const SheetLengths& s, double pixelsPerMm) {
    return {static_cast<double>(s.CentreX) + p.x * pixelsPerMm,
            static_cast<double>(s.CentreY) + p.y * pixelsPerMm};
}

// At 300 pixels to the inch the half-hour pen of 0.2 mm comes to about 2.4 pixels before rounding.
// On a coarse preview the product can fall below one, and the lower bound keeps the line visible.
std::int32_t PenPixels(double mm, double pixelsPerMm) {
    return std::max<std::int32_t>(1, Round(Checked(mm * pixelsPerMm)));
}

// A cell of the given size centred on a point.
TextCell CellAround(PixelPoint centre, Length width, Length height) {
    // The halves are whole-number divisions, so a width of 41 puts 20 pixels left of the centre
    // and 21 right of it. The far edges are added from the near ones, which keeps the cell's exact
    // size.
    const Length left = Round(Checked(centre.x)) - width / 2;
    const Length top = Round(Checked(centre.y)) - height / 2;
    return {left, top, left + width, top + height};
}

// The left and top edges count as inside, the right and bottom ones as outside. The points tested
// are the computed tips themselves.
bool ContainsAny(const TextCell& cell, const std::vector<PixelPoint>& points) {
    return std::any_of(points.begin(), points.end(), [&](const PixelPoint& p) {
        return p.x >= static_cast<double>(cell.left) && p.x < static_cast<double>(cell.right) &&
               p.y >= static_cast<double>(cell.top) && p.y < static_cast<double>(cell.bottom);
    });
}

// Every point of a curve's runs, both halves.
std::vector<TipOffset> PointsOf(const HourCurve& curve) {
    // The solid half comes first and the breaks between runs are lost, so the result serves for
    // finding label places and not for drawing lines.
    std::vector<TipOffset> points;
    for (const auto* runs : {&curve.solid, &curve.dashed})
        for (const TipRun& run : *runs)
            points.insert(points.end(), run.begin(), run.end());
    return points;
}

// The notes stacked down the top corners, each in the shorter column: the
// left one from the left margin, the right one ending at the right margin.
std::vector<PlacedText> LayOutNotes(Canvas& canvas, const SheetLengths& s, std::int32_t width,
                                    std::int32_t height, const std::vector<std::string>& notes,
                                    const std::vector<TextCell>& obstacles) {
    const Length p = s.PixelsPerCm;
    // Each column starts one centimetre in and is at most half the sheet less two centimetres
    // wide, which leaves at least two centimetres between the columns. On a sheet 21 cm wide that
    // bound is 8.5 cm, so NoteWidthCm decides; at 18 cm it is 7 cm and the bound decides.
    const Length limit = std::min(NoteWidthCm * p, Length{width} / 2 - 2 * p);
    if (limit <= 0)
        return {};
    // All notes share one size. The largest at which every line fits is taken; if even the
    // smallest fails, the sheet gets no notes rather than some of them.
    for (std::int32_t points = FootPoints; points >= SmallestFootPoints; --points) {
        canvas.SetFontSize(points);
        canvas.SetFontBold(false);
        std::vector<PlacedText> placed;
        Length tops[2] = {p, p};
        bool fits = true;
        for (const std::string& note : notes) {
            // No wrapping at this size means the whole size is given up, since a sheet with one
            // note left out is not accepted.
            const auto lines = WrapWords(canvas, note, limit);
            if (!lines) {
                fits = false;
                break;
            }
            // On a tie the left column wins, so the first note goes to the top left corner.
            const int column = tops[1] < tops[0] ? 1 : 0;
            Length top = tops[column];
            for (const std::string& text : *lines) {
                const Length w = canvas.TextWidth(text), h = canvas.TextHeight(text);
                // Right-hand lines are aligned on the right margin, so each one's left edge
                // follows from its own width.
                const Length left = column == 0 ? p : Length{width} - p - w;
                const TextCell cell{left, top, left + w, top + h};
                // Once false, this stays false for the rest of the size. Notes are not tested
                // against each other: the stacking and the width limit already keep them apart.
                fits = fits && cell.InsideMargin(s, width, height) &&
                       !cell.OverlapsAny(obstacles, TextClearance(s));
                placed.push_back({text, points, false, cell});
                top += h;
            }
            // A third of a line's height separates one note from the next in its column.
            tops[column] = top + canvas.TextHeight("X") / 3;
        }
        if (fits)
            return placed;
    }
    return {};
}

// The state shared by the two label passes. Each label placed is added to the taken cells, so the
// hour labels, laid out first, get the better places and the date labels work around them.
struct LabelRoom {
    TextCell frame;
    Length clearance = 0;
    std::vector<TextCell> taken;
};

bool Clear(const TextCell& cell, const LabelRoom& room) {
    return cell.Inside(room.frame) && !cell.OverlapsAny(room.taken, room.clearance);
}

// Each full hour's label beyond its curve's outer end: of its points, the
// furthest from the foot first, the first place inside the margin, clear of
// every text and of the other curves; failing that, clear of the texts.
std::vector<PlacedText> LayOutHourCurveLabels(Canvas& canvas, const YearSheetLayout& layout,
                                              const YearSheet& sheet, LabelRoom& room) {
    const SheetLengths& s = layout.lengths;
    canvas.SetFontSize(YearHourLabelPoints);
    canvas.SetFontBold(true);
    std::vector<std::vector<PixelPoint>> pixels;
    // Every curve gets an entry here, even an empty one or a half hour, so that an index into
    // these points is also the index into the sheet's hours.
    for (const HourCurve& curve : sheet.hours) {
        std::vector<PixelPoint> points;
        for (const TipOffset p : PointsOf(curve))
            points.push_back(ToPixels(p, s, layout.pixelsPerMm));
        pixels.push_back(std::move(points));
    }
    std::vector<PlacedText> labels;
    for (std::size_t k = 0; k < sheet.hours.size(); ++k) {
        const HourCurve& curve = sheet.hours[k];
        // Half hours get no label, but their points are already collected above, so the full
        // hours' labels still avoid them.
        if (!curve.fullHour)
            continue;
        const std::string text = HourCurveText(curve.entry);
        const Length w = canvas.TextWidth(text), h = canvas.TextHeight(text);
        std::vector<TipOffset> points = PointsOf(curve);
        std::sort(points.begin(), points.end(), [](TipOffset a, TipOffset b) {
            return std::hypot(a.x, a.y) > std::hypot(b.x, b.y);
        });
        std::vector<PixelPoint> others;
        for (std::size_t j = 0; j < pixels.size(); ++j)
            if (j != k)
                others.insert(others.end(), pixels[j].begin(), pixels[j].end());
        // Whole-number division: 240 points give a stride of 10 and 24 tries, 47 points give a
        // stride of 1 and 47 tries. With fewer than 24 points the quotient is 0, and the lower
        // bound of 1 keeps the loop moving.
        const std::size_t stride = std::max<std::size_t>(1, points.size() / LabelTries);
        std::optional<TextCell> best, fallback;
        for (std::size_t i = 0; i < points.size() && !best; i += stride) {
            const double distance = std::hypot(points[i].x, points[i].y);
            // The point is pushed outward along the ray from the foot by the label gap and half
            // the label's longer side. That is reckoned in pixels and turned into millimetres to
            // match the distance: 50 mm with a reach of 5 mm gives a factor of 1.1.
            const Length reachPixels = s.LabelGap + std::max(w, h) / 2;
            const double reach = static_cast<double>(reachPixels) / layout.pixelsPerMm;
            // A tip exactly at the foot has no direction to be pushed in, so its label stays
            // centred on it.
            const double f = distance > 0.0 ? (distance + reach) / distance : 1.0;
            const TextCell cell = CellAround(
                ToPixels({points[i].x * f, points[i].y * f}, s, layout.pixelsPerMm), w, h);
            if (!Clear(cell, room))
                continue;
            // The cell is widened so that other curves keep the same clearance as texts do. The
            // first place that is clear of texts but not of curves is remembered while the search
            // goes on for a better one.
            if (!ContainsAny(cell.Widened(room.clearance), others))
                best = cell;
            else if (!fallback)
                fallback = cell;
        }
        if (!best)
            best = fallback;
        // With no place at all the curve is still drawn, only without its label.
        if (!best)
            continue;
        labels.push_back({text, YearHourLabelPoints, true, *best});
        room.taken.push_back(*best);
    }
    return labels;
}

// Each date line's label beyond one of its ends, carried on along the line;
// else over one of its points.
std::vector<PlacedText> LayOutDateLabels(Canvas& canvas, const YearSheetLayout& layout,
                                         const YearSheet& sheet, LabelRoom& room) {
    const SheetLengths& s = layout.lengths;
    canvas.SetFontSize(DateLabelPoints);
    canvas.SetFontBold(false);
    std::vector<PlacedText> labels;
    for (const DateLine& line : sheet.dateLines) {
        const std::string text = DateLineText(line);
        const Length w = canvas.TextWidth(text), h = canvas.TextHeight(text);
        // Candidates in order of preference: both ends of each run, then places on the line
        // itself. The first that is clear is used.
        std::vector<TextCell> tries;
        for (const TipRun& run : line.runs) {
            for (const bool last : {true, false}) {
                const PixelPoint end =
                    ToPixels(last ? run.back() : run.front(), s, layout.pixelsPerMm);
                const PixelPoint before =
                    ToPixels(last ? run[run.size() - 2] : run[1], s, layout.pixelsPerMm);
                // The direction from the neighbouring point to the end one carries the label on
                // the way the line was heading.
                const double dx = end.x - before.x, dy = end.y - before.y;
                const double length = std::hypot(dx, dy);
                // Far enough along the line for the cell's half diagonal.
                const double reach =
                    static_cast<double>(s.LabelGap) +
                    std::hypot(static_cast<double>(w), static_cast<double>(h)) / 2.0;
                // A last step of (3, 4) has length 5, so a reach of 20 moves the centre by (12,
                // 16). If the two points coincide there is no direction, and the label is centred
                // on the end.
                const PixelPoint centre = length > 0.0 ? PixelPoint{end.x + dx / length * reach,
                                                                    end.y + dy / length * reach}
                                                       : end;
                tries.push_back(CellAround(centre, w, h));
            }
        }
        for (const TipRun& run : line.runs)
            for (std::size_t i = 0; i < run.size(); i += std::max<std::size_t>(1, run.size() / 8))
                tries.push_back(CellAround(ToPixels(run[i], s, layout.pixelsPerMm), w, h));
        // Unlike the hour labels, these are tested against the frame and the texts only, so a date
        // label may lie over a curve.
        for (const TextCell& cell : tries) {
            if (!Clear(cell, room))
                continue;
            labels.push_back({text, DateLabelPoints, false, cell});
            room.taken.push_back(cell);
            break;
        }
    }
    return labels;
}

// A run in pixels: whole, or in dashes of the page's millimetres.
void DrawRun(Canvas& canvas, const TipRun& run, const SheetLengths& s, double pixelsPerMm,
             bool dashed) {
    // A single point makes no stroke.
    if (run.size() < 2)
        return;
    std::vector<PixelPoint> points;
    for (const TipOffset p : run)
        points.push_back(ToPixels(p, s, pixelsPerMm));
    const auto at = [](PixelPoint p) { return Point{Round(Checked(p.x)), Round(Checked(p.y))}; };
    if (!dashed) {
        const Point first = at(points.front());
        canvas.MoveTo(first.x, first.y);
        for (std::size_t k = 1; k < points.size(); ++k) {
            const Point next = at(points[k]);
            canvas.LineTo(next.x, next.y);
        }
        return;
    }
    // At 4 pixels to the millimetre this gives dashes of 8 pixels and gaps of 6. The minimum of 2
    // keeps the dashes apart on a coarse preview, and it also keeps the loop below advancing: with
    // both lengths at zero it would never end.
    const double dash = std::max(2.0, DashMm * pixelsPerMm);
    const double gap = std::max(2.0, DashGapMm * pixelsPerMm);
    // Where along the pattern the pen is, and whether it is drawing.
    double left = dash;
    bool drawing = true;
    Point pen = at(points.front());
    canvas.MoveTo(pen.x, pen.y);
    for (std::size_t k = 1; k < points.size(); ++k) {
        PixelPoint from = points[k - 1];
        const PixelPoint to = points[k];
        double length = std::hypot(to.x - from.x, to.y - from.y);
        // The pattern carries over from one segment to the next, or short segments would each
        // start a fresh dash and the line would look solid. With dashes of 8 and gaps of 6, a
        // first segment of 10 draws 8 and skips 2, and the next segment begins with the 4 left of
        // the gap.
        while (length > 0.0) {
            const double step = std::min(left, length);
            // The share is of the way still to go, because the start point moves along with each
            // step. On the last step it is 1 and the remaining length becomes exactly zero, which
            // ends the loop.
            const double f = step / length;
            from = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            length -= step;
            left -= step;
            const Point next = at(from);
            if (drawing)
                canvas.LineTo(next.x, next.y);
            else
                canvas.MoveTo(next.x, next.y);
            // A dash or gap is used up, so the pen changes over and takes the full length of the
            // other kind.
            if (left <= 0.0) {
                drawing = !drawing;
                left = drawing ? dash : gap;
            }
        }
    }
}

} // namespace

std::vector<TextCell> YearSheetLayout::Cells() const {
    std::vector<TextCell> cells;
    for (const auto* texts : {&compass, &foot.lines, &notes, &hourLabels, &dateLabels})
        for (const PlacedText& text : *texts)
            cells.push_back(text.cell);
    // The scale bar is not a placed text; its whole box counts as one cell and comes last in the
    // list.
    if (scaleBar)
        cells.push_back(scaleBar->Box());
    return cells;
}

namespace {

// The marks the compass words keep clear of: the cross, the stick's circle,
// and where the sheet has them every curve and date line, each step of a run
// as a stroke in the run's pen.
MarkMap YearMarks(const YearSheetLayout& layout, const YearSheet& sheet, std::int32_t width,
                  std::int32_t height) {
    const SheetLengths& s = layout.lengths;
    MarkMap marks(width, height, s.PixelsPerCm);
    for (const MarkStroke& stroke : CompassCross(s))
        marks.Add(stroke);
    marks.Add(StickCircle(s));
    // Without curves the scale has never been set, so no millimetre can be turned into pixels
    // here.
    if (!layout.curves)
        return marks;
    const double ppmm = layout.pixelsPerMm;
    const auto file = [&](const TipRun& run, double penMm) {
        // The stroke gets the width DrawYearSheet will draw it with. Dashed runs are filed as
        // unbroken strokes, so a compass word does not settle in their gaps either.
        const std::int32_t pen = PenPixels(penMm, ppmm);
        for (std::size_t k = 1; k < run.size(); ++k) {
            const PixelPoint a = ToPixels(run[k - 1], s, ppmm), b = ToPixels(run[k], s, ppmm);
            marks.Add(MarkStroke{{Round(Checked(a.x)), Round(Checked(a.y))},
                                 {Round(Checked(b.x)), Round(Checked(b.y))},
                                 pen});
        }
    };
    // A sheet whose curves do not fit the canvas's coordinates keeps the
    // cross's places.
    try {
        for (const DateLine& line : sheet.dateLines)
            for (const TipRun& run : line.runs)
                file(run, DateLinePenMm);
        for (const HourCurve& curve : sheet.hours)
            for (const auto* runs : {&curve.solid, &curve.dashed})
                for (const TipRun& run : *runs)
                    file(run, curve.fullHour ? FullHourPenMm : HalfHourPenMm);
    } catch (const FloatError&) {
    }
    return marks;
}

} // namespace

YearSheetLayout LayOutYearSheet(Canvas& canvas, std::int32_t width, std::int32_t height,
                                std::int32_t resolution, const YearSheet& sheet,
                                const DialTexts& texts, bool scaleToSheet) {
    YearSheetLayout layout;
    const SheetLengths s = SheetLengthsFor(width, height, resolution);
    layout.lengths = s;
    // The ellipse's axes are divisors just below, hence the tests against zero. When this is false
    // the compass words and foot lines are still laid out, and the rest stays empty.
    layout.curves = s.HasRoomForShadowLines() && resolution > 0 && sheet.ellipse.semiAxisX > 0.0 &&
                    sheet.ellipse.semiAxisY > 0.0;
    // The smaller ratio keeps the whole ellipse on the preview: 400 pixels over 80 mm allows 5 to
    // the millimetre, 240 over 60 mm only 4, so 4 is used both ways and the shape is kept. This
    // must be settled before YearMarks is called, which reads the scale from the layout.
    if (layout.curves)
        layout.pixelsPerMm =
            scaleToSheet ? std::min(static_cast<double>(s.BaseSemiAxisX) / sheet.ellipse.semiAxisX,
                                    static_cast<double>(s.BaseSemiAxisY) / sheet.ellipse.semiAxisY)
                         : static_cast<double>(resolution) / MmPerInch;
    // The compass words keep clear of the cross and of every curve and date
    // line, moving off them as on the day sheet.
    layout.compass =
        LayOutCompassLabels(canvas, s, width, height, YearMarks(layout, sheet, width, height));
    // Each step below adds its cells here before the next one looks for room, so the order of the
    // calls is the order of precedence. Moving a step changes which text gives way.
    std::vector<TextCell> placed = CellsOf(layout.compass);
    const FootTexts foot{ValidityText(texts, WholeYearText(sheet.year)), texts.span, CreditText};
    layout.foot = LayOutFootLines(canvas, s, width, height, foot, placed);
    for (const TextCell& cell : CellsOf(layout.foot.lines))
        placed.push_back(cell);
    if (!layout.curves)
        return layout;
    layout.scaleBar = LayOutScaleBar(canvas, s, layout.pixelsPerMm, width, height, placed);
    if (layout.scaleBar)
        placed.push_back(layout.scaleBar->Box());
    layout.notes = LayOutNotes(canvas, s, width, height, YearSheetNotes(sheet), placed);
    for (const TextCell& cell : CellsOf(layout.notes))
        placed.push_back(cell);
    // The room starts with a copy of all cells so far. From here on the new labels are recorded in
    // the room and no longer in the list it was copied from.
    LabelRoom room{MarginFrame(s, width, height), TextClearance(s), placed};
    layout.hourLabels = LayOutHourCurveLabels(canvas, layout, sheet, room);
    layout.dateLabels = LayOutDateLabels(canvas, layout, sheet, room);
    return layout;
}

void DrawYearSheet(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t resolution,
                   const YearSheet& sheet, const DialTexts& texts, bool scaleToSheet) {
    // The layout is finished before the first stroke, because measuring sets the canvas's font and
    // the curves need the scale it works out.
    const YearSheetLayout layout =
        LayOutYearSheet(canvas, width, height, resolution, sheet, texts, scaleToSheet);
    const SheetLengths& s = layout.lengths;
    canvas.SetBrushColor(White);
    canvas.FillRect(0, 0, width, height);
    if (layout.curves) {
        const double ppmm = layout.pixelsPerMm;
        // The pen stays solid even for the dashed halves: DrawRun makes the dashes itself, so that
        // their length follows the page's millimetres.
        canvas.SetPenStyle(PenStyle::Solid);
        canvas.SetPenColor(DateLineGrey);
        canvas.SetPenWidth(PenPixels(DateLinePenMm, ppmm));
        // The grey date lines go down first, so the black hour curves cross over them unbroken.
        for (const DateLine& line : sheet.dateLines)
            for (const TipRun& run : line.runs)
                DrawRun(canvas, run, s, ppmm, false);
        canvas.SetPenColor(Black);
        // The half hours first, so that the full hours lie over them.
        for (const bool full : {false, true}) {
            canvas.SetPenWidth(PenPixels(full ? FullHourPenMm : HalfHourPenMm, ppmm));
            for (const HourCurve& curve : sheet.hours) {
                if (curve.fullHour != full)
                    continue;
                for (const TipRun& run : curve.solid)
                    DrawRun(canvas, run, s, ppmm, false);
                for (const TipRun& run : curve.dashed)
                    DrawRun(canvas, run, s, ppmm, true);
            }
        }
    }
    // Set again because a sheet without curves never passed the settings above.
    canvas.SetPenColor(Black);
    DrawStickAndCross(canvas, s);
    // Pen style and brush are set afresh, so the texts do not depend on what drawing the stick and
    // cross leaves behind. They are written last and so lie over every line.
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(White);
    WritePlacedTexts(canvas, layout.compass);
    WritePlacedTexts(canvas, layout.hourLabels);
    WritePlacedTexts(canvas, layout.dateLabels);
    WritePlacedTexts(canvas, layout.notes);
    WritePlacedTexts(canvas, layout.foot.lines);
    if (layout.scaleBar)
        DrawScaleBar(canvas, *layout.scaleBar);
}

} // namespace horolux
