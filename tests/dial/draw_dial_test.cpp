// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/angle.h"
#include "core/float_checks.h"
#include "core/sun_path.h"
#include "dial/dial_geometry.h"
#include "dial/draw_dial.h"
#include "dial/placed_text.h"
#include "dial/sheet_layout.h"
#include "tests/support/paris_day.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

using testing::CanvasCall;
using testing::Op;
using testing::RecordingCanvas;
using Stroke = RecordingCanvas::Stroke;

constexpr std::size_t CompassStrokes = 10;

// The table index of a clock time.
constexpr std::size_t At(int hour, int minute) {
    return static_cast<std::size_t>((hour * 60 + minute) / 5);
}

SunPathTable NoSun() {
    SunPathTable t;
    t.fill(BelowHorizon);
    return t;
}

DialTexts Texts(const std::string& hemisphere = "North") {
    return {"48.867", hemisphere, "2.333", "East", "21", "Jun", "2006", ""};
}

RecordingCanvas Draw(std::int32_t width, std::int32_t height, std::int32_t resolution,
                     const SunPathTable& table, const DialTexts& texts = Texts()) {
    RecordingCanvas canvas;
    DrawDial(canvas, width, height, resolution, table, texts);
    return canvas;
}

std::vector<Stroke> ShadowStrokes(const RecordingCanvas& canvas) {
    std::vector<Stroke> strokes = canvas.Strokes();
    EXPECT_GE(strokes.size(), CompassStrokes);
    strokes.erase(strokes.begin(), strokes.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(strokes.size(), CompassStrokes)));
    return strokes;
}

std::vector<std::string> TextsWritten(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const CanvasCall& c : canvas.Only(Op::WriteText))
        texts.push_back(c.text);
    return texts;
}

// Where the ray at a page angle (degrees, y down, as the program converts it to
// radians) meets an ellipse, found by plain geometry rather than by the
// construction the drawing uses.
struct Spot {
    double x, y;
};
Spot RayMeetsEllipse(double pageAngle, double a, double b, double cx, double cy) {
    const double angle = pageAngle * DegreeFactor;
    const double c = std::cos(angle), s = std::sin(angle);
    const double r = 1.0 / std::sqrt(c * c / (a * a) + s * s / (b * b));
    return {cx + r * c, cy + r * s};
}
double PageAngleOf(double azimuth) {
    return Normalize360(270.0 - azimuth);
}

void ExpectNearSpot(std::int32_t x, std::int32_t y, Spot expected, double tolerance = 1.0) {
    EXPECT_NEAR(x, expected.x, tolerance);
    EXPECT_NEAR(y, expected.y, tolerance);
}

// The five lines of the 6000 x 4000 sheet at 600 dpi, one of each class.
SunPathTable FiveClasses() {
    SunPathTable t = NoSun();
    t[At(12, 0)] = 45;   // full hour
    t[At(12, 5)] = -90;  // five minutes
    t[At(12, 10)] = 30;  // ten minutes
    t[At(12, 15)] = 90;  // quarter hour
    t[At(12, 30)] = -45; // half hour
    return t;
}

TEST(DialFrame, LandscapeSheetAt600Dpi) {
    const RecordingCanvas canvas = Draw(6000, 4000, 600, NoSun());
    // The texts are measured first; the first drawing is the white sheet.
    auto calls = canvas.calls();
    std::erase_if(calls, [](const CanvasCall& c) {
        return c.op == Op::SetFontSize || c.op == Op::SetFontBold || c.op == Op::TextWidth ||
               c.op == Op::TextHeight;
    });
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, Op::SetBrushColor);
    EXPECT_EQ(calls[0].color, White);
    EXPECT_EQ(calls[1].op, Op::FillRect);
    EXPECT_EQ(calls[1].args, (std::vector<std::int32_t>{0, 0, 6000, 4000}));
    EXPECT_EQ(canvas.Only(Op::SetBrushColor).size(), 1u) << "the brush stays white";

    const auto ellipses = canvas.Only(Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].args, (std::vector<std::int32_t>{2882, 1882, 3118, 2118}));
    EXPECT_EQ(ellipses[0].penStyle, PenStyle::Dotted);
    EXPECT_EQ(ellipses[0].penWidth, 1);
    EXPECT_EQ(ellipses[0].penColor, Black);

    const std::vector<Stroke> expected = {
        {3000, 1764, 3000, 2236, 1, PenStyle::Dotted},
        {3000, 1764, 2941, 1823, 1, PenStyle::Dotted},
        {3000, 1764, 3059, 1823, 1, PenStyle::Dotted},
        {3000, 2236, 2941, 2177, 1, PenStyle::Dotted},
        {3000, 2236, 3059, 2177, 1, PenStyle::Dotted},
        {2764, 2000, 3236, 2000, 1, PenStyle::Dotted},
        {2764, 2000, 2823, 1941, 1, PenStyle::Dotted},
        {2764, 2000, 2823, 2059, 1, PenStyle::Dotted},
        {3236, 2000, 3177, 1941, 1, PenStyle::Dotted},
        {3236, 2000, 3177, 2059, 1, PenStyle::Dotted},
    };
    EXPECT_EQ(canvas.Strokes(), expected);

    // Fake metrics at size 10: "North" and "South" are 50 x 20.
    const CanvasCall* north = canvas.Written("North");
    const CanvasCall* south = canvas.Written("South");
    ASSERT_TRUE(north && south);
    EXPECT_EQ(north->args, (std::vector<std::int32_t>{2975, 2000 - 236 - 20 - 47}));
    EXPECT_EQ(south->args, (std::vector<std::int32_t>{2975, 2283}));
    for (const CanvasCall* label : {north, south}) {
        EXPECT_EQ(label->fontSize, 10);
        EXPECT_FALSE(label->bold);
    }

    const std::string validity =
        "Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006";
    const CanvasCall* line = canvas.Written(validity);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->args, (std::vector<std::int32_t>{236, 4000 - 236 - 20}));
    EXPECT_EQ(line->fontSize, 10);
    EXPECT_FALSE(line->bold);

    // The credit line is last, right-aligned on the same bottom margin.
    const CanvasCall credit = canvas.Only(Op::WriteText).back();
    EXPECT_NE(credit.text, validity);
    EXPECT_EQ(credit.text.rfind("Horolux", 0), 0u);
    const std::int32_t creditWidth = RecordingCanvas::FakeTextWidth(credit.text, 10, false);
    EXPECT_EQ(credit.args, (std::vector<std::int32_t>{6000 - 236 - creditWidth, 3744}));
    EXPECT_FALSE(credit.bold);
}

TEST(DialFrame, SmallScreenSheet) {
    const RecordingCanvas canvas = Draw(673, 497, 96, NoSun());
    const auto ellipses = canvas.Only(Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].args, (std::vector<std::int32_t>{317, 229, 355, 267}));
    const std::vector<Stroke> strokes = canvas.Strokes();
    ASSERT_GE(strokes.size(), CompassStrokes);
    EXPECT_EQ(strokes[0], (Stroke{336, 210, 336, 286, 1, PenStyle::Dotted}));
    EXPECT_EQ(strokes[1], (Stroke{336, 210, 327, 219, 1, PenStyle::Dotted}));
    EXPECT_EQ(strokes[9], (Stroke{374, 248, 365, 257, 1, PenStyle::Dotted}));
    EXPECT_EQ(canvas.Written("North")->args, (std::vector<std::int32_t>{311, 248 - 38 - 20 - 7}));
    EXPECT_EQ(canvas.Written("South")->args, (std::vector<std::int32_t>{311, 248 + 38 + 7}));
}

TEST(DialFrame, TextsStandAsTyped) {
    DialTexts texts = Texts("north");
    texts.latitude = "0";
    texts.longitudeHemisphere = "Eastish";
    const RecordingCanvas canvas = Draw(6000, 4000, 600, NoSun(), texts);
    EXPECT_NE(
        canvas.Written("Sundial valid at 0 degrees north, 2.333 degrees Eastish on 21 Jun 2006"),
        nullptr);
}

TEST(ShadowLines, OneOfEachClassOnTheLandscapeSheet) {
    const RecordingCanvas canvas = Draw(6000, 4000, 600, FiveClasses());
    const std::vector<Stroke> expected = {
        {2666, 1666, 1753, 753, 4, PenStyle::Solid},  // 12:00, az 45
        {3472, 2000, 5292, 2000, 1, PenStyle::Solid}, // 12:05, az -90
        {2764, 1591, 2250, 700, 1, PenStyle::Solid},  // 12:10, az 30
        {2528, 2000, 708, 2000, 2, PenStyle::Solid},  // 12:15, az 90
        {3334, 1666, 4186, 814, 3, PenStyle::Solid},  // 12:30, az -45
    };
    EXPECT_EQ(ShadowStrokes(canvas), expected);
    for (const CanvasCall& c : canvas.Only(Op::LineTo))
        EXPECT_EQ(c.penColor, Black);

    // A single full hour and a single ten-minute mark have nothing to join.
    const auto arcs = canvas.Only(Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].penWidth, 1);
    // Two base marks half a turn apart (12:05 right, 12:15 left): the middle
    // one is the last, so the arc runs from the first to it.
    EXPECT_EQ(arcs[0].args,
              (std::vector<std::int32_t>{708, 708, 5292, 3292, 5292, 2000, 708, 2000}));
    EXPECT_EQ(arcs[0].penStyle, PenStyle::Solid);

    // A second full hour and ten-minute mark, each a little further round:
    // boxes on the ellipses where the lines of each reach end; the points,
    // k = 4 and 3 pixels further out, give only directions.
    SunPathTable more = FiveClasses();
    more[At(13, 0)] = 40;
    more[At(12, 20)] = 25;
    const auto moreArcs = Draw(6000, 4000, 600, more).Only(Op::Arc);
    ASSERT_EQ(moreArcs.size(), 3u);
    EXPECT_EQ(moreArcs[0].penWidth, 4);
    EXPECT_EQ(moreArcs[1].penWidth, 3);
    const std::vector<std::int32_t> hourBox(moreArcs[0].args.begin(), moreArcs[0].args.begin() + 4);
    const std::vector<std::int32_t> tenBox(moreArcs[1].args.begin(), moreArcs[1].args.begin() + 4);
    EXPECT_EQ(hourBox, (std::vector<std::int32_t>{551, 551, 5449, 3449}));
    EXPECT_EQ(tenBox, (std::vector<std::int32_t>{630, 630, 5370, 3370}));
    // The sun turning west (azimuth falling): clockwise, so from the later
    // mark back to the earlier one, 12:00 at (1750, 750), 12:10 at (2248, 698).
    EXPECT_EQ(std::vector<std::int32_t>(moreArcs[0].args.begin() + 6, moreArcs[0].args.end()),
              (std::vector<std::int32_t>{1750, 750}));
    EXPECT_EQ(std::vector<std::int32_t>(moreArcs[1].args.begin() + 6, moreArcs[1].args.end()),
              (std::vector<std::int32_t>{2248, 698}));
}

TEST(ShadowLines, LabelsOfFullAndHalfHours) {
    const RecordingCanvas canvas = Draw(6000, 4000, 600, FiveClasses());
    // Fake metrics: "12:00" at 14 bold is 75 x 28, "12:30" at 10 is 50 x 20.
    // Full hour: reach 157 + 47 + 37 = 241 beyond the base ellipse at 225
    // degrees; its point is (1688, 688). Half hour: 78 + 78 + 47 + 25 = 228 at
    // 315 degrees, point (4302, 698).
    const CanvasCall* hour = canvas.Written("12:00");
    const CanvasCall* half = canvas.Written("12:30");
    ASSERT_TRUE(hour && half);
    EXPECT_EQ(hour->args, (std::vector<std::int32_t>{1688 - 37, 688 - 14}));
    EXPECT_EQ(hour->fontSize, 14);
    EXPECT_TRUE(hour->bold);
    EXPECT_EQ(half->args, (std::vector<std::int32_t>{4302 - 25, 698 - 10}));
    EXPECT_EQ(half->fontSize, 10);
    EXPECT_FALSE(half->bold);
    // Cross-check the points by geometry: on the ray, on the widened ellipse.
    ExpectNearSpot(1688, 688, RayMeetsEllipse(225, 2292 + 241, 1292 + 241, 3000, 2000));
    ExpectNearSpot(4302, 698, RayMeetsEllipse(315, 2292 + 228, 1292 + 228, 3000, 2000));
    EXPECT_EQ(TextsWritten(canvas).size(), 6u); // compass 2, labels 2, foot lines 2
}

TEST(ShadowLines, MidnightMomentsAreLabelled0And24) {
    SunPathTable t = NoSun();
    t[0] = 179.0;
    t[288] = -179.0;
    const RecordingCanvas canvas = Draw(6000, 4000, 600, t);
    EXPECT_NE(canvas.Written("0:00"), nullptr);
    EXPECT_NE(canvas.Written("24:00"), nullptr);
    for (const Stroke& s : ShadowStrokes(canvas))
        EXPECT_EQ(s.penWidth, 4);
}

// The direction of a point from the centre of an arc's box, in radians.
double DirectionInBox(const CanvasCall& arc, std::int32_t x, std::int32_t y) {
    const double cx = (arc.args[0] + arc.args[2]) / 2.0, cy = (arc.args[1] + arc.args[3]) / 2.0;
    return std::atan2(y - cy, x - cx);
}

// How far counter-clockwise on the sheet (toward smaller angles, y down) one
// direction lies from another, in [0, 2 pi).
double CounterClockwiseFrom(double from, double to) {
    const double turn = 2.0 * 3.14159265358979;
    return std::fmod(std::fmod(from - to, turn) + turn, turn);
}

bool SameDirection(double a, double b) {
    const double d = CounterClockwiseFrom(a, b);
    return d < 0.002 || d > 2.0 * 3.14159265358979 - 0.002;
}

struct ArcDayCase {
    testing::SampleDay day;
    bool fromLatest; // the counter-clockwise arc starts at the day's last line
};

// Each arc joins the first and the last line of its kind the way round that
// passes through its middle line. The way round is the shadow's, which the
// hemisphere does not decide: 10 degrees north in June turns like the south,
// Quito (just south of the equator) in December like the north.
TEST(Arcs, RunFromTheFirstLineToTheLastThroughTheMiddleOne) {
    const ArcDayCase cases[] = {
        {testing::ParisJune(), true},     {testing::SydneyJune(), false},
        {testing::Quito(21, 12), true},   {testing::Quito(21, 6), false},
        {testing::TenNorthJune(), false},
    };
    for (const ArcDayCase& c : cases) {
        SCOPED_TRACE(c.day.name);
        const SunPathTable t = testing::SunPathOf(c.day);
        // The line directions of each arc's kind, in time order.
        std::vector<double> kinds[3];
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == BelowHorizon)
                continue;
            const double angle = PageAngleOf(t[i]) * DegreeFactor;
            switch (ClassOfMinute(static_cast<std::int32_t>(5 * i))) {
            case MomentClass::FullHour:
                kinds[0].push_back(angle);
                break;
            case MomentClass::TenMinute:
                kinds[1].push_back(angle);
                break;
            case MomentClass::QuarterHour:
            case MomentClass::FiveMinute:
                kinds[2].push_back(angle);
                break;
            case MomentClass::HalfHour:
                break;
            }
        }
        const RecordingCanvas canvas = Draw(6000, 4000, 600, t, c.day.texts);
        const auto arcs = canvas.Only(Op::Arc);
        ASSERT_EQ(arcs.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE("arc " + std::to_string(k));
            const std::vector<double>& lines = kinds[k];
            ASSERT_GE(lines.size(), 3u);
            const double start = DirectionInBox(arcs[k], arcs[k].args[4], arcs[k].args[5]);
            const double end = DirectionInBox(arcs[k], arcs[k].args[6], arcs[k].args[7]);
            const double first = lines.front(), last = lines.back();
            EXPECT_TRUE(SameDirection(start, c.fromLatest ? last : first));
            EXPECT_TRUE(SameDirection(end, c.fromLatest ? first : last));
            const double middle = lines[lines.size() / 2];
            EXPECT_LE(CounterClockwiseFrom(start, middle), CounterClockwiseFrom(start, end));
        }
    }
}

TEST(Arcs, NoLineOrASingleLineHasNoArc) {
    const RecordingCanvas none = Draw(6000, 4000, 600, NoSun());
    EXPECT_TRUE(ShadowStrokes(none).empty());
    EXPECT_TRUE(none.Only(Op::Arc).empty());
    EXPECT_EQ(TextsWritten(none).size(), 4u); // North, South and the two foot lines
}

// The sun up from 11:40 to 12:20, swinging a quarter degree a minute.
SunPathTable ShortDay() {
    SunPathTable t = NoSun();
    for (std::size_t i = At(11, 40); i <= At(12, 20); ++i)
        t[i] = (720.0 - 5.0 * static_cast<double>(i)) / 4.0;
    return t;
}

TEST(Arcs, ShortDayAroundNoon) {
    const SunPathTable t = ShortDay();
    const RecordingCanvas canvas = Draw(6000, 4000, 600, t, Texts("South"));
    EXPECT_EQ(ShadowStrokes(canvas).size(), 9u);
    EXPECT_EQ(TextsWritten(canvas).size(), 5u); // one label: 12:00
    EXPECT_NE(canvas.Written("12:00"), nullptr);

    // One full hour only: no hour arc.
    const auto arcs = canvas.Only(Op::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].penWidth, 3);
    EXPECT_EQ(arcs[1].penWidth, 1);
    const auto startEnd = [&](const CanvasCall& arc, std::size_t first, std::size_t last, double a,
                              double b) {
        ExpectNearSpot(arc.args[4], arc.args[5],
                       RayMeetsEllipse(PageAngleOf(t[first]), a, b, 3000, 2000));
        ExpectNearSpot(arc.args[6], arc.args[7],
                       RayMeetsEllipse(PageAngleOf(t[last]), a, b, 3000, 2000));
    };
    // The sun passes south of the zenith, whatever the list says: the shadow
    // turns clockwise, and the arcs run back from the latest marks, ten-minute
    // marks 12:20 to 11:40 and base marks 12:15 to 11:45.
    startEnd(arcs[0], At(12, 20), At(11, 40), 2292 + 78 + 3, 1292 + 78 + 3);
    startEnd(arcs[1], At(12, 15), At(11, 45), 2292, 1292);
}

// A day on which the sun never sets, circling from the north at midnight.
SunPathTable NeverSets() {
    SunPathTable t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = 179.5 - static_cast<double>(i) * 359.0 / 288.0;
    return t;
}

TEST(Arcs, NeverSettingDayInTheNorth) {
    const SunPathTable t = NeverSets();
    const RecordingCanvas canvas = Draw(6000, 4000, 600, t);
    EXPECT_EQ(ShadowStrokes(canvas).size(), 289u);
    const auto texts = TextsWritten(canvas);
    EXPECT_EQ(texts.size(), 4u + 25u + 24u);
    EXPECT_EQ(texts[2], "0:00");
    EXPECT_EQ(texts[3], "0:30");
    EXPECT_EQ(texts[texts.size() - 3], "24:00");

    // "North": from the 24:00 direction (just right of straight down) back
    // counter-clockwise to the 0:00 direction (just left of it).
    const auto arcs = canvas.Only(Op::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    ExpectNearSpot(arcs[0].args[4], arcs[0].args[5],
                   RayMeetsEllipse(PageAngleOf(t[288]), 2292 + 161, 1292 + 161, 3000, 2000));
    ExpectNearSpot(arcs[0].args[6], arcs[0].args[7],
                   RayMeetsEllipse(PageAngleOf(t[0]), 2292 + 161, 1292 + 161, 3000, 2000));
    EXPECT_GT(arcs[0].args[4], 3000);
    EXPECT_LT(arcs[0].args[6], 3000);
}

TEST(ShadowLines, EveryLineRunsOnItsRayFromCircleToEllipse) {
    // A real day (Paris, 21 June 2006) on a printer page and a screen preview.
    const SunPathTable t = testing::ParisSunPath();

    struct Sheet {
        std::int32_t width, height, resolution;
    };
    for (const Sheet sheet :
         {Sheet{6000, 4000, 600}, Sheet{673, 497, 96}, Sheet{7016, 4961, 600}}) {
        SCOPED_TRACE(sheet.width);
        const RecordingCanvas canvas = Draw(sheet.width, sheet.height, sheet.resolution, t);
        // The ellipse as laid out: on the preview it shrinks to clear the
        // labels of the foot lines.
        RecordingCanvas measuring;
        const SheetLengths s =
            LayOutSheet(measuring, sheet.width, sheet.height, sheet.resolution, t, Texts()).lengths;
        const SheetLengths designed = SheetLengthsFor(sheet.width, sheet.height, sheet.resolution);
        EXPECT_EQ(s.BaseSemiAxisX - designed.BaseSemiAxisX,
                  s.BaseSemiAxisY - designed.BaseSemiAxisY);
        EXPECT_LE(s.BaseSemiAxisY, designed.BaseSemiAxisY);
        EXPECT_EQ(s.CentreX, designed.CentreX);
        EXPECT_EQ(s.CentreY, designed.CentreY);
        const std::vector<Stroke> strokes = ShadowStrokes(canvas);
        std::size_t n = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == BelowHorizon)
                continue;
            ASSERT_LT(n, strokes.size());
            const Stroke& line = strokes[n++];
            const MomentStyle style = StyleOf(ClassOfMinute(static_cast<std::int32_t>(5 * i)));
            EXPECT_EQ(line.penWidth, style.penWidth);
            const double pageAngle = PageAngleOf(t[i]);
            const double extension = static_cast<double>(ExtensionFor(style.reach, s));
            ExpectNearSpot(line.x0, line.y0,
                           RayMeetsEllipse(pageAngle, double(s.InnerRadius), double(s.InnerRadius),
                                           double(s.CentreX), double(s.CentreY)));
            ExpectNearSpot(line.x1, line.y1,
                           RayMeetsEllipse(pageAngle, double(s.BaseSemiAxisX) + extension,
                                           double(s.BaseSemiAxisY) + extension, double(s.CentreX),
                                           double(s.CentreY)));
        }
        EXPECT_EQ(n, strokes.size());
    }
}

TEST(SmallSheets, FrameAndFootLinesOnlyWithoutError) {
    struct Size {
        std::int32_t width, height, resolution;
    };
    const Size sizes[] = {{379, 400, 96}, {400, 379, 96}, {229, 229, 96}, {0, 0, 96},
                          {1, 1, 96},     {100, 60, 600}, {-5, -7, 96}};
    for (const Size size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        RecordingCanvas canvas;
        ASSERT_NO_THROW(
            DrawDial(canvas, size.width, size.height, size.resolution, NeverSets(), Texts()));
        EXPECT_EQ(canvas.Strokes().size(), CompassStrokes);
        EXPECT_TRUE(canvas.Only(Op::Arc).empty());
        EXPECT_EQ(canvas.Only(Op::Ellipse).size(), 1u);
        // Far too narrow for the validity line even at 6 points: no foot
        // lines rather than a cut one.
        EXPECT_EQ(TextsWritten(canvas), (std::vector<std::string>{"North", "South"}));
    }
    // A base ellipse on the circle the lines start on is enough room.
    EXPECT_EQ(ShadowStrokes(Draw(380, 380, 96, NeverSets())).size(), 289u);
}

TEST(DirectionWindows, LinesAndArcsStayOnTheSideTheyPointTo) {
    struct WindowCase {
        double azimuth;
        bool down; // the shadow points down the sheet, else up
    };
    // Page angles 90.00001 and 270.00003 lie in the two slivers; 90 itself
    // lies in the arcs' sliver.
    const WindowCase cases[] = {{179.99999, true}, {-0.00003, false}, {180.0, true}};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.azimuth);
        SunPathTable t = NoSun();
        t[At(12, 0)] = c.azimuth;
        t[At(12, 15)] = c.azimuth;
        t[At(12, 10)] = c.azimuth;
        const RecordingCanvas canvas = Draw(6000, 4000, 600, t);
        const std::int32_t sign = c.down ? 1 : -1;
        for (const Stroke& s : ShadowStrokes(canvas)) {
            EXPECT_EQ(s.x1, 3000);
            EXPECT_GT(sign * (s.y1 - 2000), 1000);
        }
        const CanvasCall* label = canvas.Written("12:00");
        ASSERT_NE(label, nullptr);
        EXPECT_GT(sign * (label->args[1] - 2000), 1000);
        for (const CanvasCall& arc : canvas.Only(Op::Arc)) {
            EXPECT_GT(sign * (arc.args[5] - 2000), 1000);
            EXPECT_GT(sign * (arc.args[7] - 2000), 1000);
        }
    }
}

TEST(DamagedTables, NonFiniteEntriesArePassedOver) {
    SunPathTable t = FiveClasses();
    t[At(9, 0)] = std::numeric_limits<double>::quiet_NaN();
    t[At(10, 0)] = std::numeric_limits<double>::infinity();
    t[At(11, 0)] = -std::numeric_limits<double>::infinity();
    const RecordingCanvas canvas = Draw(6000, 4000, 600, t);
    EXPECT_EQ(ShadowStrokes(canvas).size(), 5u);
    EXPECT_EQ(canvas.Written("9:00"), nullptr);
    EXPECT_EQ(canvas.Written("10:00"), nullptr);
}

TEST(DamagedTables, AzimuthBeyondTheArithmeticsRangeFailsCleanly) {
    SunPathTable t = FiveClasses();
    t[At(9, 0)] = 1e300;
    RecordingCanvas canvas;
    EXPECT_THROW(DrawDial(canvas, 6000, 4000, 600, t, Texts()), FloatError);
}

TEST(LargeSheets, StayInsideThePageWithoutOverflow) {
    // 1.06 m x 74 cm at 4800 dpi: every coordinate on the page.
    const RecordingCanvas canvas = Draw(200000, 140000, 4800, NeverSets());
    EXPECT_EQ(ShadowStrokes(canvas).size(), 289u);
    for (const Stroke& s : canvas.Strokes()) {
        for (const std::int32_t x : {s.x0, s.x1}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, 200000);
        }
        for (const std::int32_t y : {s.y0, s.y1}) {
            EXPECT_GE(y, 0);
            EXPECT_LE(y, 140000);
        }
    }
}

// The points a call hands the canvas: a box's corners, a line's end, a
// text's top-left corner. An arc's start and end only give directions, so
// only its box counts.
std::vector<std::pair<std::int32_t, std::int32_t>> PointsOf(const CanvasCall& c) {
    switch (c.op) {
    case Op::FillRect:
    case Op::Ellipse:
    case Op::Arc:
        return {{c.args[0], c.args[1]}, {c.args[2], c.args[3]}};
    case Op::MoveTo:
    case Op::LineTo:
    case Op::WriteText:
        return {{c.args[0], c.args[1]}};
    default:
        return {};
    }
}

// Arithmetic that wrapped around 32 bits would move a coordinate by about
// 2^32, or drop lines whose lengths turned negative: so each absurd sheet
// either fails with the program's error or draws every coordinate where the
// sheet's own 64-bit lengths put it.
TEST(LargeSheets, AbsurdSizesDrawOrFailButNeverWrap) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* what;
        std::int32_t width, height, resolution;
        bool fails; // a coordinate beyond 32 bits ends the drawing, as any overflow does
        // The never-setting day's 289 where the base ellipse, half the sheet
        // less 3 cm, lies outside the circle of 2 cm the lines start on.
        std::size_t lines;
    };
    const Case cases[] = {
        {"the largest sheet at the largest resolution", Max, Max, Max, false, 0},
        {"the most negative sheet", Min, Min, Max, false, 0},
        {"the largest sheet at the most negative resolution", Max, Max, Min, true, 0},
        {"the largest sheet at 96 dpi", Max, Max, 96, false, 289},
        {"a small sheet at the most negative resolution", 20000, 20000, Min, false, 289},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas canvas;
        if (c.fails) {
            EXPECT_THROW(DrawDial(canvas, c.width, c.height, c.resolution, NeverSets(), Texts()),
                         FloatError);
            continue;
        }
        ASSERT_NO_THROW(DrawDial(canvas, c.width, c.height, c.resolution, NeverSets(), Texts()));
        const Length centreX = Length{c.width} / 2, centreY = Length{c.height} / 2;
        const Length p = PixelsPerCmFor(c.resolution);

        // The background is the sheet, the cross stands on the stick's foot.
        const std::vector<CanvasCall> fills = canvas.Only(Op::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].args, (std::vector<std::int32_t>{0, 0, c.width, c.height}));
        const std::vector<Stroke> strokes = canvas.Strokes();
        ASSERT_GE(strokes.size(), CompassStrokes);
        const Stroke upDown = strokes[0], across = strokes[5];
        EXPECT_EQ(Length{upDown.x0}, centreX);
        EXPECT_EQ(Length{upDown.y0}, centreY - p);
        EXPECT_EQ(Length{upDown.y1}, centreY + p);
        EXPECT_EQ(Length{across.y0}, centreY);
        EXPECT_EQ(Length{across.x0}, centreX - p);
        EXPECT_EQ(Length{across.x1}, centreX + p);

        // The lines, each starting on the circle of 2 cm around the foot.
        EXPECT_EQ(strokes.size() - CompassStrokes, c.lines);
        const double innerRadius = 2.0 * std::abs(static_cast<double>(p));
        for (std::size_t k = CompassStrokes; k < strokes.size(); ++k)
            EXPECT_NEAR(std::hypot(strokes[k].x0 - static_cast<double>(centreX),
                                   strokes[k].y0 - static_cast<double>(centreY)),
                        innerRadius, 1.5)
                << "line " << k - CompassStrokes;

        // Every text written at the cell the layout gave it.
        RecordingCanvas measuring;
        const SheetLayout layout =
            LayOutSheet(measuring, c.width, c.height, c.resolution, NeverSets(), Texts());
        std::vector<PlacedText> placed = layout.compass;
        for (const HourLabel& label : layout.labels)
            if (label.shown)
                placed.push_back(label);
        placed.insert(placed.end(), layout.foot.lines.begin(), layout.foot.lines.end());
        const std::vector<CanvasCall> written = canvas.Only(Op::WriteText);
        ASSERT_EQ(written.size(), placed.size());
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_EQ(written[k].text, placed[k].text);
            EXPECT_EQ(Length{written[k].args[0]}, placed[k].cell.left) << placed[k].text;
            EXPECT_EQ(Length{written[k].args[1]}, placed[k].cell.top) << placed[k].text;
        }

        // At a positive resolution all of it lies on the sheet, whichever way
        // its width and height run from the origin.
        if (c.resolution <= 0)
            continue;
        for (const CanvasCall& call : canvas.calls())
            for (const auto& [x, y] : PointsOf(call)) {
                EXPECT_TRUE(std::min(0, c.width) <= x && x <= std::max(0, c.width)) << x;
                EXPECT_TRUE(std::min(0, c.height) <= y && y <= std::max(0, c.height)) << y;
            }
    }
}

// Fake metrics: a character is as many pixels wide as the font has points,
// a cell twice as high. On a 96 dpi sheet the margin is 38 pixels; the
// validity line is 72 characters, the span line 59, "Horolux sundial" 15.
struct FootCase {
    std::string name;
    std::int32_t width, height;
    std::int32_t validityPoints; // 0: no foot lines at all
    bool span, credit;
};

TEST(FootLines, ValidityLineWholeOrNotAtAllAndTheOthersGiveWayFirst) {
    const std::string span = "Within 2.5 minutes of clock time from 14 Jun to 28 Jun 2006";
    const FootCase cases[] = {
        {"a roomy preview", 1000, 600, 10, true, true},
        // 800 - 38 - 150 = 612 is left of the span line's end at 38 + 590.
        {"the credit line gives way first", 800, 600, 10, true, false},
        {"the widest sheet for 10 points", 796, 600, 10, true, false},
        {"a pixel narrower: 9 points", 795, 600, 9, true, false},
        {"written at 8 points", 700, 600, 8, true, false},
        {"the narrowest sheet for 6 points", 508, 600, 6, true, false},
        {"too narrow at 6 points: no foot", 507, 600, 0, false, false},
        // Two rows of 20 would reach "South" (its cell ends 65 below the
        // centre): the span line gives way, the credit stays beside the
        // validity line.
        {"too short for two rows", 1000, 270, 10, false, true},
        // One row of 20 would too; one of 18 (9 points) clears it.
        {"shorter still: 9 points clear South", 1000, 244, 9, false, true},
        // At 6 points the foot lines end left of "South" on a wide sheet...
        {"beside South at 6 points", 1000, 200, 6, true, true},
        // ...but not on a narrower one.
        {"no room below South at all", 600, 200, 0, false, false},
    };
    for (const FootCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialTexts texts = Texts();
        texts.span = span;
        const RecordingCanvas canvas = Draw(c.width, c.height, 96, NoSun(), texts);
        const auto cells = canvas.WrittenCells();
        ASSERT_GE(cells.size(), 2u);
        EXPECT_EQ(cells[0].text, "North");
        EXPECT_EQ(cells[1].text, "South");
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (std::size_t j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(cells[i].Overlaps(cells[j]))
                    << cells[i].text << " / " << cells[j].text;
        const std::size_t foot = (c.validityPoints > 0) + c.span + c.credit;
        ASSERT_EQ(cells.size(), 2u + foot);
        if (c.validityPoints == 0)
            continue;

        const auto written = canvas.Only(Op::WriteText);
        const CanvasCall& validity = written[2];
        EXPECT_EQ(validity.text, "Sundial valid at 48.867 degrees North, 2.333 degrees East on "
                                 "21 Jun 2006");
        EXPECT_EQ(validity.fontSize, c.validityPoints);
        const std::int32_t row = RecordingCanvas::FakeTextHeight(c.validityPoints);
        EXPECT_EQ(cells[2].left, 38);
        EXPECT_EQ(cells[2].bottom, c.height - 38 - (c.span ? row : 0));
        EXPECT_LE(cells[2].right, c.width - 38) << "whole, inside the margin";
        if (c.span) {
            EXPECT_EQ(written[3].text, span);
            EXPECT_EQ(written[3].fontSize, c.validityPoints) << "in the validity line's font";
            EXPECT_EQ(cells[3].left, 38);
            EXPECT_EQ(cells[3].top, cells[2].bottom) << "directly under it";
        }
        if (c.credit) {
            const auto& credit = cells.back();
            EXPECT_EQ(credit.text, "Horolux sundial");
            EXPECT_EQ(credit.right, c.width - 38);
            EXPECT_EQ(credit.bottom, c.height - 38);
        }
    }
}

TEST(FootLines, TouchingCellsCountAsCovering) {
    // Without a span line: the credit's left edge at width - 188 must be
    // right of the validity line's end at 38 + 720 = 758.
    for (const auto& [width, credit] : {std::pair{947, true}, std::pair{946, false}}) {
        const auto cells = Draw(width, 600, 96, NoSun()).WrittenCells();
        EXPECT_EQ(cells.size(), credit ? 4u : 3u) << width;
        EXPECT_EQ(cells[2].bottom, 600 - 38);
    }
}

// A found place's name makes the validity line longer: where it does not fit
// even at 6 points, the line without the name is written, not none.
TEST(FootLines, ANamedPlaceGivesWayBeforeTheValidityLine) {
    DialTexts texts = Texts();
    texts.place = "Paris, Île-de-France Region, France";
    const std::string named = "Sundial valid at 48.867 degrees North, 2.333 degrees East (Paris, "
                              "Île-de-France Region, France) on 21 Jun 2006";
    const std::string unnamed =
        "Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006";
    for (const auto& [width, expected] :
         {std::pair{1300, named}, std::pair{800, named}, std::pair{700, unnamed},
          std::pair{508, unnamed}, std::pair{507, std::string()}}) {
        SCOPED_TRACE(width);
        const auto cells = Draw(width, 600, 96, NoSun(), texts).WrittenCells();
        const auto validity = std::find_if(cells.begin(), cells.end(), [](const auto& c) {
            return c.text.starts_with("Sundial valid at");
        });
        EXPECT_EQ(validity == cells.end() ? std::string() : validity->text, expected);
    }
}

} // namespace
} // namespace horolux
