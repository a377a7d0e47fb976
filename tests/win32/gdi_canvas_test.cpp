// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The GDI canvas drawn into a DIB and read back pixel by pixel. Each scene is
// also played on the recording canvas, which says what should be where: the
// strokes' ends, the pen widths, the arcs' ends and the text cells.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "dial/draw_dial.h"
#include "tests/support/paris_day.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sample_days.h"
#include "win32/gdi_canvas.h"

namespace horolux::win32 {
namespace {

using testing::RecordingCanvas;

// A top-down 32-bit DIB selected into a memory context, white at the start.
class Dib {
public:
    Dib(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ~Dib() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    HDC dc() const { return dc_; }
    bool valid() const { return bitmap_ != nullptr && bits_ != nullptr; }

    // Darker than mid-grey; outside the bitmap counts as not dark.
    bool Dark(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return false;
        GdiFlush();
        const auto pixel = static_cast<const std::uint32_t*>(bits_)[y * width_ + x];
        const int blue = pixel & 0xff, green = (pixel >> 8) & 0xff, red = (pixel >> 16) & 0xff;
        return red + green + blue < 3 * 128;
    }
    // Any dark pixel within `reach` of (x, y).
    bool DarkNear(int x, int y, int reach) const {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (Dark(x + dx, y + dy))
                    return true;
        return false;
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

constexpr int kScreenResolution = 96;

// Plays a scene on the GDI canvas of a fresh DIB and on a recording canvas.
struct Played {
    std::unique_ptr<Dib> dib;
    RecordingCanvas recording;
};

Played Play(int width, int height, const std::function<void(Canvas&)>& scene) {
    Played played{std::make_unique<Dib>(width, height), {}};
    EXPECT_TRUE(played.dib->valid());
    {
        GdiCanvas canvas(played.dib->dc(), kScreenResolution);
        scene(canvas);
    }
    scene(played.recording);
    return played;
}

// --- Line ends and pen widths -------------------------------------------------

struct LineCase {
    const char* name;
    std::int32_t width;
    std::int32_t x0, y0, x1, y1;
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

// A horizontal or vertical stroke covers exactly `width` pixels across, from
// its start to its end, and nothing beyond either end (flat ends).
TEST_P(LineTest, CoversItsWidthFromEndToEndAndNoFurther) {
    const LineCase c = GetParam();
    Played played = Play(120, 120, [&](Canvas& canvas) {
        canvas.SetPenWidth(c.width);
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
    });
    const auto strokes = played.recording.Strokes();
    ASSERT_EQ(strokes.size(), 1u);
    const auto& s = strokes[0];
    const Dib& dib = *played.dib;
    const bool horizontal = s.y0 == s.y1;
    // Along the stroke, (along, across) to (x, y).
    auto at = [&](int along, int across) {
        return horizontal ? dib.Dark(along, s.y0 + across) : dib.Dark(s.x0 + across, along);
    };
    const int from = horizontal ? std::min(s.x0, s.x1) : std::min(s.y0, s.y1);
    const int to = horizontal ? std::max(s.x0, s.x1) : std::max(s.y0, s.y1);

    for (int along = from + 1; along < to - 1; ++along) {
        int across = 0;
        for (int d = -8; d <= 8; ++d)
            across += at(along, d) ? 1 : 0;
        ASSERT_EQ(across, s.penWidth) << "at " << along;
        // The stroke runs through its own coordinate line.
        ASSERT_TRUE(at(along, 0)) << "at " << along;
    }
    for (int d = -8; d <= 8; ++d) {
        EXPECT_FALSE(at(from - 1, d)) << "before the start, offset " << d;
        EXPECT_FALSE(at(to + 1, d)) << "beyond the end, offset " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(HourAndMinuteWidths, LineTest,
                         ::testing::Values(LineCase{"Horizontal1", 1, 20, 40, 90, 40},
                                           LineCase{"Horizontal2", 2, 20, 40, 90, 40},
                                           LineCase{"Horizontal3", 3, 90, 40, 20, 40},
                                           LineCase{"Horizontal4", 4, 20, 40, 90, 40},
                                           LineCase{"Vertical1", 1, 60, 10, 60, 100},
                                           LineCase{"Vertical4", 4, 60, 100, 60, 10},
                                           LineCase{"Vertical7", 7, 60, 10, 60, 100}),
                         [](const auto& test) { return std::string(test.param.name); });

// The shadow lines run in every direction: a diagonal stroke reaches both its
// ends and leaves the pixels past them clear.
TEST(GdiCanvasLine, DiagonalStrokeStopsAtItsEnds) {
    Played played = Play(120, 120, [](Canvas& canvas) {
        canvas.SetPenWidth(4);
        canvas.MoveTo(20, 20);
        canvas.LineTo(90, 90);
    });
    const Dib& dib = *played.dib;
    EXPECT_TRUE(dib.Dark(22, 22));
    EXPECT_TRUE(dib.Dark(55, 55));
    EXPECT_TRUE(dib.Dark(88, 88));
    EXPECT_FALSE(dib.DarkNear(16, 16, 1));
    EXPECT_FALSE(dib.DarkNear(94, 94, 1));
}

TEST(GdiCanvasLine, DottedPenLeavesEveryOtherPixel) {
    Played played = Play(120, 40, [](Canvas& canvas) {
        canvas.SetPenStyle(PenStyle::Dotted);
        canvas.SetPenWidth(1);
        canvas.MoveTo(10, 20);
        canvas.LineTo(110, 20);
    });
    const Dib& dib = *played.dib;
    int dark = 0;
    for (int x = 10; x < 110; ++x) {
        dark += dib.Dark(x, 20) ? 1 : 0;
        ASSERT_FALSE(dib.Dark(x, 20) && dib.Dark(x + 1, 20)) << "two dots touch at " << x;
        ASSERT_FALSE(dib.Dark(x, 19) || dib.Dark(x, 21)) << "a dotted line is one pixel wide";
    }
    EXPECT_EQ(dark, 50);
}

// --- Arcs ---------------------------------------------------------------------

struct ArcCase {
    const char* name;
    // Ray directions as angles on the sheet, counter-clockwise from east.
    double startDegrees, endDegrees;
    std::int32_t penWidth = 1; // the dial's arcs are 1, 3 and 4 pixels wide
};

class ArcTest : public ::testing::TestWithParam<ArcCase> {};

// The arc runs counter-clockwise from the start ray to the end ray and stops
// there: every point of the circle well inside that span is drawn, every
// point well outside it is not. Equal rays draw the whole circle.
TEST_P(ArcTest, RunsCounterClockwiseFromStartRayToEndRay) {
    const ArcCase c = GetParam();
    constexpr int kLeft = 20, kTop = 20, kRight = 141, kBottom = 141;
    const double cx = (kLeft + kRight) / 2.0, cy = (kTop + kBottom) / 2.0;
    const double radius = (kRight - kLeft) / 2.0;
    auto ray = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180.0;
        // Far outside the circle: only the direction counts.
        return std::pair{static_cast<std::int32_t>(std::lround(cx + 500 * std::cos(r))),
                         static_cast<std::int32_t>(std::lround(cy - 500 * std::sin(r)))};
    };
    const auto start = ray(c.startDegrees);
    const auto end = ray(c.endDegrees);
    Played played = Play(160, 160, [&](Canvas& canvas) {
        canvas.SetPenWidth(c.penWidth);
        canvas.Arc(kLeft, kTop, kRight, kBottom, start.first, start.second, end.first, end.second);
    });
    ASSERT_EQ(played.recording.Only(testing::Op::Arc).size(), 1u);

    double span = std::fmod(c.endDegrees - c.startDegrees + 720.0, 360.0);
    if (span == 0.0)
        span = 360.0;
    constexpr double kMargin = 4.0; // degrees kept clear of the ends when checking
    for (int step = 0; step < 360; ++step) {
        const double fromStart = step;
        const double degrees = c.startDegrees + fromStart;
        const double r = degrees * std::numbers::pi / 180.0;
        const int x = static_cast<int>(std::lround(cx - 0.5 + (radius - 0.5) * std::cos(r)));
        const int y = static_cast<int>(std::lround(cy - 0.5 - (radius - 0.5) * std::sin(r)));
        if (fromStart > kMargin && fromStart < span - kMargin) {
            EXPECT_TRUE(played.dib->DarkNear(x, y, 1)) << "missing at " << degrees << " degrees";
        } else if (span < 360.0 && fromStart > span + kMargin && fromStart < 360.0 - kMargin) {
            EXPECT_FALSE(played.dib->DarkNear(x, y, 1)) << "drawn at " << degrees << " degrees";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, ArcTest,
                         ::testing::Values(ArcCase{"EastToNorth", 0, 90},
                                           ArcCase{"NorthToEast", 90, 0},
                                           ArcCase{"WestToEastThroughSouth", 180, 0},
                                           ArcCase{"EastToWestThroughNorth", 0, 180},
                                           ArcCase{"SouthEastToNorthWest", 300, 130},
                                           ArcCase{"SameRayIsTheWholeCircle", 45, 45},
                                           ArcCase{"Wide4EastToNorth", 0, 90, 4},
                                           ArcCase{"Wide3NorthToEast", 90, 0, 3},
                                           ArcCase{"Wide4SameRay", 200, 200, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

// A wide arc is as wide as its pen, measured across it at its top.
TEST(GdiCanvasArc, WideArcIsItsPenWidthAcross) {
    for (const std::int32_t width : {3, 4}) {
        Played played = Play(160, 160, [&](Canvas& canvas) {
            canvas.SetPenWidth(width);
            canvas.Arc(20, 20, 141, 141, 200, 80, 0, 80); // east to west through north
        });
        int across = 0;
        for (int y = 0; y < 60; ++y)
            across += played.dib->Dark(80, y) ? 1 : 0;
        EXPECT_EQ(across, width);
        EXPECT_FALSE(played.dib->DarkNear(80, 140, 3)) << "the southern half is not drawn";
    }
}

// --- Fonts and text cells -----------------------------------------------------

struct FontCase {
    std::int32_t points;
    int resolution;
    int characterHeight; // MulDiv(points, resolution, 72)
};

class FontHeightTest : public ::testing::TestWithParam<FontCase> {};

// The font's character height (its cell less the internal leading) is the
// size in points at the device's vertical resolution, halves rounded up.
TEST_P(FontHeightTest, CharacterHeightFollowsTheResolution) {
    const FontCase c = GetParam();
    EXPECT_EQ(GdiCanvas::FontHeight(c.points, c.resolution), -c.characterHeight);
    // The program's rule gives what the system's own MulDiv gives.
    EXPECT_EQ(MulDiv(c.points, c.resolution, 72), c.characterHeight);
    Dib dib(8, 8);
    GdiCanvas canvas(dib.dc(), c.resolution);
    canvas.SetFontSize(c.points);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(dib.dc(), &metrics));
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, c.characterHeight);
    EXPECT_EQ(canvas.TextHeight("North"), metrics.tmHeight);
}

INSTANTIATE_TEST_SUITE_P(ScreenAndPrinters, FontHeightTest,
                         ::testing::Values(FontCase{10, 96, 13}, FontCase{8, 96, 11},
                                           FontCase{10, 120, 17}, FontCase{10, 300, 42},
                                           FontCase{10, 600, 83}, FontCase{9, 144, 18}));

// Text is written in its cell with the cell's top-left corner at the point
// given, on an opaque background of the brush colour: on a black sheet the
// pixels that are not black are exactly the cell.
TEST(GdiCanvasText, CellIsOpaqueInTheBrushColourAndMeasuredExactly) {
    for (const bool bold : {false, true}) {
        std::int32_t width = 0, height = 0;
        Played played = Play(200, 80, [&](Canvas& canvas) {
            canvas.SetBrushColor(Black);
            canvas.FillRect(0, 0, 200, 80);
            canvas.SetBrushColor(White);
            canvas.SetFontSize(10);
            canvas.SetFontBold(bold);
            const std::int32_t w = canvas.TextWidth("Sundial 12:30");
            const std::int32_t h = canvas.TextHeight("Sundial 12:30");
            if (dynamic_cast<GdiCanvas*>(&canvas) != nullptr) { // not the recording's fake sizes
                width = w;
                height = h;
            }
            canvas.WriteText(30, 20, "Sundial 12:30");
        });
        const auto* written = played.recording.Written("Sundial 12:30");
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->bold, bold);
        const int x = written->args[0], y = written->args[1];
        int left = 200, top = 80, right = -1, bottom = -1;
        for (int py = 0; py < 80; ++py)
            for (int px = 0; px < 200; ++px)
                if (!played.dib->Dark(px, py)) {
                    left = std::min(left, px);
                    top = std::min(top, py);
                    right = std::max(right, px + 1);
                    bottom = std::max(bottom, py + 1);
                }
        EXPECT_EQ(left, x) << "bold " << bold;
        EXPECT_EQ(top, y) << "bold " << bold;
        EXPECT_EQ(right, x + width) << "bold " << bold;
        EXPECT_EQ(bottom, y + height) << "bold " << bold;
    }
}

// Bold widens the text, and a later size change keeps the weight, as the
// canvas promises.
TEST(GdiCanvasText, SizeChangeKeepsBold) {
    Dib dib(8, 8);
    GdiCanvas canvas(dib.dc(), kScreenResolution);
    canvas.SetFontSize(10);
    const std::int32_t regular = canvas.TextWidth("Sundial valid at");
    canvas.SetFontBold(true);
    canvas.SetFontSize(12);
    canvas.SetFontSize(10);
    EXPECT_GT(canvas.TextWidth("Sundial valid at"), regular);
    canvas.SetFontBold(false);
    EXPECT_EQ(canvas.TextWidth("Sundial valid at"), regular);
}

// --- The whole sheet ----------------------------------------------------------

// Plays on both canvases at once, but answers text metrics with the GDI's own,
// so that the recorded text positions are those drawn.
class TeeCanvas final : public Canvas {
public:
    TeeCanvas(Canvas& gdi, RecordingCanvas& recording) : gdi_(gdi), rec_(recording) {}
    void SetBrushColor(Color c) override { Both(&Canvas::SetBrushColor, c); }
    void SetPenColor(Color c) override { Both(&Canvas::SetPenColor, c); }
    void SetPenStyle(PenStyle s) override { Both(&Canvas::SetPenStyle, s); }
    void SetPenWidth(std::int32_t w) override { Both(&Canvas::SetPenWidth, w); }
    void SetFontSize(std::int32_t p) override { Both(&Canvas::SetFontSize, p); }
    void SetFontBold(bool b) override { Both(&Canvas::SetFontBold, b); }
    void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        Both(&Canvas::FillRect, l, t, r, b);
    }
    void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        Both(&Canvas::Ellipse, l, t, r, b);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { Both(&Canvas::MoveTo, x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { Both(&Canvas::LineTo, x, y); }
    void Arc(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t sx,
             std::int32_t sy, std::int32_t ex, std::int32_t ey) override {
        Both(&Canvas::Arc, l, t, r, b, sx, sy, ex, ey);
    }
    void WriteText(std::int32_t x, std::int32_t y, const std::string& t) override {
        Both(&Canvas::WriteText, x, y, t);
    }
    std::int32_t TextWidth(const std::string& t) override {
        rec_.TextWidth(t);
        return gdi_.TextWidth(t);
    }
    std::int32_t TextHeight(const std::string& t) override {
        rec_.TextHeight(t);
        return gdi_.TextHeight(t);
    }

private:
    template <typename... P, typename... A> void Both(void (Canvas::*op)(P...), A&&... args) {
        (gdi_.*op)(args...);
        (rec_.*op)(args...);
    }
    Canvas& gdi_;
    RecordingCanvas& rec_;
};

// The Paris sheet at the preview's designed image size: every solid stroke
// shows at its middle unless a text cell covers it, and every text cell is
// opaque white with its text inside.
TEST(GdiCanvasSheet, ParisSheetShowsEveryStrokeAndTextCell) {
    constexpr int kWidth = 673, kHeight = 497;
    Dib dib(kWidth, kHeight);
    RecordingCanvas recording;
    {
        GdiCanvas gdi(dib.dc(), kScreenResolution);
        TeeCanvas tee(gdi, recording);
        DrawDial(tee, kWidth, kHeight, kScreenResolution, testing::ParisSunPath(),
                 testing::ParisTexts());
    }
    struct Cell {
        int left, top, right, bottom;
    };
    // Each text's cell, measured with the font in force when it was written.
    std::vector<Cell> cells;
    {
        Dib scratch(8, 8);
        GdiCanvas measure(scratch.dc(), kScreenResolution);
        for (const auto& call : recording.Only(testing::Op::WriteText)) {
            measure.SetFontSize(call.fontSize);
            measure.SetFontBold(call.bold);
            const int x = call.args[0], y = call.args[1];
            cells.push_back(
                {x, y, x + measure.TextWidth(call.text), y + measure.TextHeight(call.text)});
        }
    }
    ASSERT_FALSE(cells.empty());
    auto covered = [&](int x, int y) {
        for (const Cell& c : cells)
            if (x >= c.left - 2 && x < c.right + 2 && y >= c.top - 2 && y < c.bottom + 2)
                return true;
        return false;
    };

    int strokes = 0;
    for (const auto& s : recording.Strokes()) {
        if (s.penStyle != PenStyle::Solid)
            continue;
        const int mx = (s.x0 + s.x1) / 2, my = (s.y0 + s.y1) / 2;
        if (covered(mx, my) || mx < 0 || my < 0 || mx >= kWidth || my >= kHeight)
            continue;
        ++strokes;
        EXPECT_TRUE(dib.DarkNear(mx, my, 1))
            << "stroke (" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")";
    }
    EXPECT_GT(strokes, 100) << "the June day has well over a hundred shadow lines in view";

    for (const Cell& c : cells) {
        if (c.right > kWidth || c.bottom > kHeight)
            continue;
        int dark = 0;
        for (int y = c.top; y < c.bottom; ++y)
            for (int x = c.left; x < c.right; ++x)
                dark += dib.Dark(x, y) ? 1 : 0;
        const int area = (c.right - c.left) * (c.bottom - c.top);
        EXPECT_GT(dark, 0) << "no text in the cell at " << c.left << "," << c.top;
        EXPECT_LT(dark, area / 2) << "the cell at " << c.left << "," << c.top
                                  << " is not opaque white";
    }
}

// Sheets too small to hold anything are drawn without a failure: the GDI
// refuses no call for them.
TEST(GdiCanvasSheet, TinySheetsDrawWithoutFailing) {
    for (const auto& [width, height] : {std::pair{0, 0}, {1, 1}, {2, 3}, {40, 20}}) {
        Dib dib(std::max(width, 1), std::max(height, 1));
        GdiCanvas canvas(dib.dc(), kScreenResolution);
        EXPECT_NO_THROW(DrawDial(canvas, width, height, kScreenResolution, testing::ParisSunPath(),
                                 testing::ParisTexts()))
            << width << " x " << height;
    }
}

// Previews of every size the window can take, drawn with the GDI's own
// fonts: "North" and "South" are always written and no other text or arc
// covers them, no two texts overlap, and each text's cell shows its text.
TEST(GdiCanvasSheet, SmallPreviewsKeepTheCompassWordsUncovered) {
    for (const testing::SampleDay& day :
         {testing::ParisJune(), testing::SydneyJune(), testing::TromsoJune()}) {
        const SunPathTable table = testing::SunPathOf(day);
        for (int width = 300; width <= 700; width += 50) {
            for (int height = 200; height <= 520; height += 40) {
                SCOPED_TRACE(day.name + " on " + std::to_string(width) + " x " +
                             std::to_string(height));
                Dib dib(width, height);
                RecordingCanvas recording;
                GdiCanvas gdi(dib.dc(), kScreenResolution);
                TeeCanvas tee(gdi, recording);
                DrawDial(tee, width, height, kScreenResolution, table, day.texts);
                struct Cell {
                    std::string text;
                    int left, top, right, bottom;
                };
                std::vector<Cell> cells;
                for (const auto& call : recording.Only(testing::Op::WriteText)) {
                    gdi.SetFontSize(call.fontSize);
                    gdi.SetFontBold(call.bold);
                    const int x = call.args[0], y = call.args[1];
                    cells.push_back({call.text, x, y, x + gdi.TextWidth(call.text),
                                     y + gdi.TextHeight(call.text)});
                }
                ASSERT_GE(cells.size(), 2u);
                EXPECT_EQ(cells[0].text, "North");
                EXPECT_EQ(cells[1].text, "South");
                for (std::size_t i = 0; i < cells.size(); ++i)
                    for (std::size_t j = i + 1; j < cells.size(); ++j)
                        EXPECT_FALSE(
                            cells[i].left < cells[j].right && cells[j].left < cells[i].right &&
                            cells[i].top < cells[j].bottom && cells[j].top < cells[i].bottom)
                            << cells[i].text << " / " << cells[j].text;
                for (const auto& arc : recording.Only(testing::Op::Arc)) {
                    EXPECT_LT(arc.args[1], cells[0].top);
                    EXPECT_GT(arc.args[3], cells[1].bottom);
                }
                for (const Cell& c : {cells[0], cells[1]}) {
                    int dark = 0;
                    for (int y = c.top; y < c.bottom; ++y)
                        for (int x = c.left; x < c.right; ++x)
                            dark += dib.Dark(x, y) ? 1 : 0;
                    EXPECT_GT(dark, 10) << c.text << " shows";
                }
            }
        }
    }
}

} // namespace
} // namespace horolux::win32
