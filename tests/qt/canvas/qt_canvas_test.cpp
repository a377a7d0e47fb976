// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/angle.h"
#include "core/calendar.h"
#include "core/sheet_span.h"
#include "core/time_zones.h"
#include "dial/dial_geometry.h"
#include "dial/draw_dial.h"
#include "dial/hour_labels.h"
#include "dial/sheet_layout.h"
#include "program/inputs/inputs.h"
#include "program/inputs/read_request.h"
#include "program/model/span_line.h"
#include "qt/qt_canvas.h"
#include "tests/support/paris_day.h"
#include "tests/support/paris_input_texts.h"
#include "tests/support/sample_days.h"

namespace horolux {
namespace {

// Draws the dial and single shapes through QtCanvas onto bitmaps and PDF pages, then checks
// pixels, text cells or extracted text. The pixel tests let the painter go out of scope before
// they read the image. Later tests generate places and days, turn them into requests and texts,
// and only lay the sheets out with real font metrics; CheckLayout holds the rules each such layout
// must keep. A canvas draws through a painter and a painter on a device, so they have to go in
// that order. main creates the GUI application before a test runs.
QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}
// Antialiased edges give greys, so a pixel may be neither white nor dark; the two tests are not
// opposites.
bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 100;
}

// True when some pixel within `radius` of (x, y) is dark.
bool DarkNear(const QImage& image, double x, double y, int radius) {
    // Searches a square of 2 x radius + 1 pixels a side around the pixel that holds the point, 9
    // pixels for a radius of 1. It uses floor and not a plain cast, so a slightly negative
    // coordinate falls outside the image rather than on pixel 0.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = static_cast<int>(std::floor(x)) + dx;
            const int py = static_cast<int>(std::floor(y)) + dy;
            if (image.valid(px, py) && IsDark(image, px, py))
                return true;
        }
    return false;
}

class ParisDialImage : public ::testing::Test {
protected:
    static constexpr int Width = 1123, Height = 794, Dpi = 96; // A4 landscape on a screen

    void SetUp() override {
        sunPath_ = testing::ParisSunPath();
        image_ = QImage(Width, Height, QImage::Format_RGB32);
        image_.fill(Qt::red); // DrawDial must cover it all itself
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        QtCanvas canvas(painter, Dpi);
        DrawDial(canvas, Width, Height, Dpi, sunPath_, testing::ParisTexts());
    }

    SunPathTable sunPath_;
    QImage image_;
    // The tests look for features at these lengths rather than at fixed pixels, so they follow the
    // size and resolution above.
    const SheetLengths s_ = SheetLengthsFor(Width, Height, Dpi);
};

TEST_F(ParisDialImage, WhiteSheetWithNothingOfTheOldContentLeft) {
    int white = 0, red = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const QRgb p = image_.pixel(x, y);
            // Exact white only, so antialiased pixels are not counted; red is taken loosely to
            // catch slightly blended pixels as well.
            white += p == qRgb(255, 255, 255);
            red += qRed(p) > 200 && qGreen(p) < 100;
        }
    EXPECT_EQ(red, 0);
    // 1123 x 794 is 891,662 pixels, so more than 534,997 must be pure white.
    EXPECT_GT(white, Width * Height * 6 / 10);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(Width - 1, 0), QPoint(0, Height - 1), QPoint(Width - 1, Height - 1)})
        EXPECT_TRUE(IsWhite(image_, corner.x(), corner.y()));
}

TEST_F(ParisDialImage, NoonShadowLineIsBlackAlongItsDirection) {
    const double azimuth = sunPath_[144]; // 12:00
    ASSERT_GT(azimuth, BelowHorizon);
    // Turns the sun's azimuth into the shadow's angle on an image whose y grows downwards: an
    // azimuth of 0 gives 270 degrees, straight up, and 30 gives 240, up and to the left.
    const double angle = Normalize360(270.0 - azimuth) * DegreeFactor;
    // 12:00 in Paris on GMT+1 comes before the sun's noon (about 12:50): the
    // sun stands south-east, the shadow points up and to the left.
    EXPECT_LT(std::sin(angle), -0.8);
    EXPECT_LT(std::cos(angle), 0.0);
    const double inner = double(s_.InnerRadius);
    const double outer = double(s_.BaseSemiAxisY + s_.HourExtension);
    // Nineteen samples from 5 to 95 percent of the line; its very ends are left out.
    for (double f = 0.05; f < 0.96; f += 0.05) {
        const double r = inner + f * (outer - inner);
        // The half pixel moves from the corner of the centre pixel to its middle; the cast then
        // gives the pixel that holds the point.
        const double x = double(s_.CentreX) + 0.5 + r * std::cos(angle);
        const double y = double(s_.CentreY) + 0.5 + r * std::sin(angle);
        EXPECT_TRUE(IsDark(image_, int(x), int(y))) << "at " << x << ", " << y;
    }
    // Four pixels wide: dark a pixel to either side of its middle as well.
    const double r = (inner + outer) / 2;
    for (const double side : {-1.0, 1.0}) {
        // (-sin, cos) is at right angles to the line, so this steps one pixel off its middle on
        // either side.
        const double x = double(s_.CentreX) + 0.5 + r * std::cos(angle) - side * std::sin(angle);
        const double y = double(s_.CentreY) + 0.5 + r * std::sin(angle) + side * std::cos(angle);
        EXPECT_TRUE(IsDark(image_, int(x), int(y)));
    }
}

TEST_F(ParisDialImage, StickCircleHoldsOnlyItsDottedOutlineAndTheCross) {
    const double cx = double(s_.CentreX), cy = double(s_.CentreY);
    const double radius = double(s_.StickRadius);
    int outlineDark = 0, outlineLight = 0;
    for (int y = int(cy - radius - 3); y <= int(cy + radius + 3); ++y)
        for (int x = int(cx - radius - 3); x <= int(cx + radius + 3); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Leaves out a band three pixels wide along each arm, which may hold antialiased grey.
            const bool onCross = std::abs(x - s_.CentreX) <= 1 || std::abs(y - s_.CentreY) <= 1;
            // The 2.5 pixels keep clear of the outline's own width and its soft edge.
            if (d < radius - 2.5 && !onCross) {
                EXPECT_TRUE(IsWhite(image_, x, y)) << x << ", " << y;
            }
            // The outline runs through the centres of the box's outermost pixels.
            if (std::abs(d - (radius - 0.5)) < 0.5 && !onCross)
                (IsWhite(image_, x, y) ? outlineLight : outlineDark) += 1;
        }
    // Dotted: dark dots with light gaps between them.
    EXPECT_GT(outlineDark, 10);
    EXPECT_GT(outlineLight, 10);
    // The cross's arms are dotted too.
    int armDark = 0, armLight = 0;
    // Walks down the upper arm from a centimetre above the centre to the stick circle, staying two
    // pixels clear of both ends.
    for (Length y = s_.CentreY - s_.PixelsPerCm + 2; y < s_.CentreY - s_.StickRadius - 2; ++y)
        (IsWhite(image_, int(s_.CentreX), int(y)) ? armLight : armDark) += 1;
    EXPECT_GT(armDark, 2);
    EXPECT_GT(armLight, 2);
}

// A 400 x 200 box with rays at 45 and 135 degrees: the arc must begin where the
// 45-degree ray meets the ellipse (26.6 degrees parametric), not at the
// parametric 45 degrees, which lies on the ray at 26.6 degrees.
TEST(QtCanvasArc, StartsAndEndsOnTheRaysOfANonCircularBox) {
    QImage image = WhiteImage(500, 300);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        canvas.SetPenWidth(3);
        // The last two points only give directions from the centre (250, 150): (350, 50) lies at
        // 45 degrees and (150, 50) at 135. The arc runs from the first to the second over the top.
        canvas.Arc(50, 50, 450, 250, 350, 50, 150, 50);
    }
    // Half a pixel less than the half-axes 200 and 100, since the outline runs through the middle
    // of the box's outermost pixels.
    const double cx = 250, cy = 150, a = 199.5, b = 99.5;
    const auto onRay = [&](double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        // Distance from the centre to the ellipse along a ray at this true angle; at 0 degrees it
        // is a, at 90 it is b. The minus on y below makes angles run counter-clockwise on an image
        // whose y grows downwards.
        const double r = 1 / std::sqrt(std::pow(std::cos(t) / a, 2) + std::pow(std::sin(t) / b, 2));
        return QPointF(cx + r * std::cos(t), cy - r * std::sin(t));
    };
    // On the rays at both ends and at the top in between.
    for (const double degrees : {47.0, 90.0, 133.0}) {
        // 47 and 133 lie two degrees inside the rays, so a small rounding error at the ends does
        // not matter.
        const QPointF p = onRay(degrees);
        EXPECT_TRUE(DarkNear(image, p.x(), p.y(), 1)) << degrees;
    }
    // Nothing just beyond either ray, nor below.
    for (const double degrees : {40.0, 26.6, 140.0, 270.0}) {
        // At 26.6 degrees, atan(100 / 200), the arc would begin if 45 were taken as the ellipse's
        // parameter. The wider radius of 2 makes an empty spot a stricter claim.
        const QPointF p = onRay(degrees);
        EXPECT_FALSE(DarkNear(image, p.x(), p.y(), 2)) << degrees;
    }
}

TEST(QtCanvasArc, CoincidingRaysDrawTheWholeEllipse) {
    QImage image = WhiteImage(500, 300);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        canvas.SetPenWidth(1);
        // Both points are the same, so the arc has no sweep between the rays; this must mean the
        // full turn and not nothing.
        canvas.Arc(50, 50, 450, 250, 460, 150, 460, 150);
    }
    EXPECT_TRUE(DarkNear(image, 449.5, 150, 1));
    EXPECT_TRUE(DarkNear(image, 250, 50.5, 1));
    EXPECT_TRUE(DarkNear(image, 50.5, 150, 1));
    EXPECT_TRUE(DarkNear(image, 250, 249.5, 1));
    EXPECT_TRUE(IsWhite(image, 250, 150)); // an arc, not a filled ellipse
}

TEST(QtCanvasShapes, BoxesExcludeTheirRightAndBottomEdges) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        canvas.SetBrushColor(White);
        // Covers pixels 10 to 19 in both directions, a hundred in all; row and column 20 stay
        // black.
        canvas.FillRect(10, 10, 20, 20);
    }
    EXPECT_TRUE(IsWhite(image, 10, 10));
    EXPECT_TRUE(IsWhite(image, 19, 19));
    EXPECT_FALSE(IsWhite(image, 20, 19));
    EXPECT_FALSE(IsWhite(image, 19, 20));
    EXPECT_FALSE(IsWhite(image, 9, 10));

    // An ellipse's outline stays inside its box, touching all four sides.
    QImage ring = WhiteImage(40, 40);
    {
        QPainter painter(&ring);
        QtCanvas canvas(painter, 96);
        canvas.SetPenWidth(1);
        canvas.Ellipse(10, 10, 30, 30);
    }
    // The middle of the side falls between pixels 19 and 20, so either may carry the outline.
    EXPECT_TRUE(IsDark(ring, 10, 19) || IsDark(ring, 10, 20));
    EXPECT_TRUE(IsDark(ring, 29, 19) || IsDark(ring, 29, 20));
    EXPECT_TRUE(IsDark(ring, 19, 29) || IsDark(ring, 20, 29));
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(IsWhite(ring, 30, i) && IsWhite(ring, i, 30) && IsWhite(ring, 9, i));
    }
}

TEST(QtCanvasShapes, PenWidthsAreDevicePixelsAndDotsHaveGaps) {
    QImage image = WhiteImage(100, 60);
    {
        QPainter painter(&image); // no antialiasing: whole pixels
        // The canvas is told 600 dpi, so a pen scaled by the resolution would show: at width 4 the
        // line must still be 4 rows thick.
        QtCanvas canvas(painter, 600);
        canvas.SetPenWidth(4);
        canvas.MoveTo(10, 20);
        canvas.LineTo(90, 20);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(PenStyle::Dotted);
        canvas.MoveTo(10, 40);
        canvas.LineTo(90, 40);
    }
    int rows = 0;
    for (int y = 0; y < 35; ++y)
        rows += IsDark(image, 50, y);
    EXPECT_EQ(rows, 4);
    int dark = 0;
    for (int x = 10; x < 90; ++x) {
        dark += IsDark(image, x, 40);
        EXPECT_TRUE(IsWhite(image, x, 39) && IsWhite(image, x, 41));
    }
    // Of 80 pixels between 16 and 59 must be dark: more than a few dots, and clearly not a solid
    // line.
    EXPECT_GT(dark, 15);
    EXPECT_LT(dark, 60);
}

// One font size and its expected height: pixels is points x resolution / 72, so 14 points at 96
// dpi is 18.67 and becomes 19.
struct FontCase {
    int points, resolution, pixels;
};

TEST(QtCanvasText, PointsBecomePixelsRoundedHalfAwayFromZero) {
    // The cases 3 at 60 and 9 at 36 land on exact halves; rounding to even would give 2 and 4
    // instead of 3 and 5.
    const FontCase cases[] = {
        {10, 96, 13},   {14, 96, 19},    {9, 96, 12},          {10, 600, 83},
        {14, 600, 117}, {10, 1200, 167}, {3, 60, 3} /* 2.5 */, {9, 36, 5} /* 4.5 */,
    };
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    // The sheet's own typeface, built into the program, whatever the painter had.
    const QString family = QStringLiteral("DejaVu Sans");
    for (const FontCase& c : cases) {
        QtCanvas scaled(painter, c.resolution);
        scaled.SetFontSize(c.points);
        EXPECT_EQ(painter.font().pixelSize(), c.pixels) << c.points << " pt at " << c.resolution;
        scaled.SetFontBold(true);
        EXPECT_EQ(painter.font().pixelSize(), c.pixels);
        EXPECT_TRUE(painter.font().bold());
        EXPECT_EQ(painter.font().family(), family);
    }
}

TEST(QtCanvasText, MetricsAreTheFontsAndTheCellIsOpaque) {
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    std::int32_t width = 0, height = 0;
    {
        QPainter painter(&image);
        QtCanvas canvas(painter, 96);
        canvas.SetBrushColor(White);
        canvas.SetPenColor(Black);
        canvas.SetFontSize(14);
        canvas.SetFontBold(true);
        width = canvas.TextWidth("12:00");
        height = canvas.TextHeight("12:00");
        // Made from the painter's font after the canvas has set it, and for this image, so both
        // measure the same font on the same device.
        const QFontMetrics metrics(painter.font(), &image);
        EXPECT_EQ(width, metrics.horizontalAdvance("12:00"));
        EXPECT_EQ(height, metrics.height());
        EXPECT_GT(canvas.TextWidth("12:00"), 0);
        canvas.SetFontBold(false);
        EXPECT_LT(canvas.TextWidth("12:00"), width);
        // Bold has to be back before writing, as width was measured in bold and the cell is
        // checked against it.
        canvas.SetFontBold(true);
        canvas.WriteText(20, 30, "12:00");
    }
    ASSERT_GT(width, 20);
    ASSERT_GT(height, 15);
    int dark = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool inCell = x >= 20 && x < 20 + width && y >= 30 && y < 30 + height;
            const bool red = qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100;
            // Works in both directions: inside the cell no red may show through, and outside it
            // nothing may be painted over.
            EXPECT_EQ(red, !inCell) << x << ", " << y;
            dark += inCell && IsDark(image, x, y);
        }
    EXPECT_GT(dark, 20);
}

// Passes every call on to a canvas and keeps the cell of each text written,
// measured by that canvas in the font then in force.
class TextCellRecorder final : public Canvas {
public:
    struct Cell {
        std::string text;
        int left, top, right, bottom;
        // Right and bottom are exclusive, so cells that share an edge do not overlap: one ending
        // at 50 and one starting at 50 are apart.
        bool Overlaps(const Cell& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };

    // Keeps a reference, so the inner canvas must outlive the recorder.
    explicit TextCellRecorder(Canvas& inner) : inner_(inner) {}
    const std::vector<Cell>& cells() const { return cells_; }

    void SetBrushColor(Color c) override { inner_.SetBrushColor(c); }
    void SetPenColor(Color c) override { inner_.SetPenColor(c); }
    void SetPenStyle(PenStyle s) override { inner_.SetPenStyle(s); }
    void SetPenWidth(std::int32_t w) override { inner_.SetPenWidth(w); }
    void SetFontSize(std::int32_t p) override { inner_.SetFontSize(p); }
    void SetFontBold(bool b) override { inner_.SetFontBold(b); }
    void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        inner_.FillRect(l, t, r, b);
    }
    void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        inner_.Ellipse(l, t, r, b);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { inner_.MoveTo(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { inner_.LineTo(x, y); }
    void Arc(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t sx,
             std::int32_t sy, std::int32_t ex, std::int32_t ey) override {
        inner_.Arc(l, t, r, b, sx, sy, ex, ey);
    }
    void WriteText(std::int32_t x, std::int32_t y, const std::string& text) override {
        // Measured before the text is passed on, while the font it is written in is still set.
        cells_.push_back({text, x, y, x + inner_.TextWidth(text), y + inner_.TextHeight(text)});
        inner_.WriteText(x, y, text);
    }
    std::int32_t TextWidth(const std::string& text) override { return inner_.TextWidth(text); }
    std::int32_t TextHeight(const std::string& text) override { return inner_.TextHeight(text); }

private:
    Canvas& inner_;
    std::vector<Cell> cells_;
};

bool IsClockTime(const std::string& text) {
    return text.ends_with(":00") || text.ends_with(":30");
}

struct PageCase {
    int resolution;
    bool pdf; // an A4 landscape PDF page, else a preview bitmap of the given size
    int width, height;
};

// The texts as the real fonts set them: on a printed page at 300 and 600 dpi
// and on previews, no two cells overlap on days whose labels crowd, and the
// Paris June page keeps its labels.
TEST(QtCanvasText, NoTwoTextsOverlapWithTheRealFonts) {
    const PageCase pages[] = {
        {300, true, 0, 0}, {600, true, 0, 0}, {96, false, 1123, 794}, {96, false, 673, 497}};
    for (const testing::SampleDay& day : testing::CrowdingDays()) {
        const SunPathTable table = testing::SunPathOf(day);
        for (const PageCase& page : pages) {
            SCOPED_TRACE(day.name + " at " + std::to_string(page.resolution) +
                         (page.pdf ? " dpi, A4 PDF" : " dpi, preview"));
            // Takes the PDF's bytes, which the test does not read. It is declared before the
            // writer and the painter so that it is destroyed after them.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            pdf.setResolution(page.resolution);
            QImage image(std::max(page.width, 1), std::max(page.height, 1), QImage::Format_RGB32);
            QPainter painter;
            ASSERT_TRUE(page.pdf ? painter.begin(&pdf) : painter.begin(&image));
            const int width = page.pdf ? pdf.width() : page.width;
            const int height = page.pdf ? pdf.height() : page.height;
            QtCanvas qtCanvas(painter, page.pdf ? pdf.logicalDpiY() : page.resolution);
            TextCellRecorder canvas(qtCanvas);
            DrawDial(canvas, width, height, page.resolution, table, day.texts);
            painter.end();

            const auto& cells = canvas.cells();
            for (std::size_t i = 0; i < cells.size(); ++i)
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(cells[i].Overlaps(cells[j]))
                        << '"' << cells[i].text << "\" and \"" << cells[j].text << '"';
            const auto labels = std::count_if(cells.begin(), cells.end(),
                                              [](const auto& c) { return IsClockTime(c.text); });
            // Paris in June on A4: all 16 full hours and at least 15 of the
            // 16 half hours (20:30 gives way where it would come within half
            // a millimetre of 20:00).
            if (day.name == testing::ParisJune().name && page.pdf) {
                const auto fullHours = std::count_if(cells.begin(), cells.end(), [](const auto& c) {
                    return c.text.ends_with(":00");
                });
                EXPECT_EQ(fullHours, 16);
                EXPECT_GE(labels, 31);
            }
        }
    }
}

TEST(QtCanvasPdf, ParisSheetOnA4LandscapeAt600Dpi) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("paris.pdf");
    {
        // The block closes the painter and then the writer, which completes the file before
        // pdftotext opens it.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(600);
        QPainter painter(&pdf);
        ASSERT_TRUE(painter.isActive());
        EXPECT_GT(pdf.width(), pdf.height());
        QtCanvas canvas(painter, pdf.logicalDpiY());
        DrawDial(canvas, pdf.width(), pdf.height(), pdf.logicalDpiX(), testing::ParisSunPath(),
                 testing::ParisTexts());
    }
    QProcess pdftotext;
    // "-" sends the text to standard output. The program must be installed where the tests run.
    pdftotext.start("pdftotext", {path, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The sentence has to come out in one piece, so the page holds real text and not outlines of
    // letters.
    EXPECT_TRUE(
        text.contains("Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("12:00"));
    EXPECT_TRUE(text.contains("North"));
    EXPECT_TRUE(text.contains("South"));
    EXPECT_TRUE(text.contains("Horolux"));
}

// --- Thousands of generated sheets with the real fonts.

// A place and day drawn at random: latitude from pole to pole, any
// longitude with the zone nearest its sun, any day from 2000 to 2030.
InputTexts RandomDay(std::mt19937& random) {
    std::uniform_real_distribution<double> latitude(-90.0, 90.0), longitude(-180.0, 180.0);
    std::uniform_int_distribution<int> year(2000, 2030), month(1, 12), coin(0, 1);
    // Drawn in separate steps, latitude first; the order of draws decides which day a given seed
    // produces.
    const double lat = latitude(random), lon = longitude(random);
    InputTexts in = testing::ParisInputTexts();
    char text[32];
    // The number carries no sign; the hemisphere does. -33.874 becomes "33.87" and "South".
    std::snprintf(text, sizeof text, "%.2f", std::abs(lat));
    in.latitude = text;
    in.latitudeHemisphere = lat < 0 ? "South" : "North";
    std::snprintf(text, sizeof text, "%.2f", std::abs(lon));
    in.longitude = text;
    in.longitudeHemisphere = lon < 0 ? "West" : "East";
    const int y = year(random), m = month(random);
    in.year = std::to_string(y);
    in.month = MonthEntryText(m);
    // The upper end depends on the year and month just drawn, so 29 February appears only in leap
    // years and no impossible date is made.
    in.day = std::to_string(std::uniform_int_distribution<int>(1, DaysInMonth(y, m))(random));
    std::size_t zone = 0;
    // 15 degrees of longitude are one hour, so lon / 15 is the offset the sun itself would ask
    // for: 30 east gives 2. Of two offsets equally near, the first in the list stays, as the
    // comparison is strict.
    for (std::size_t z = 0; z < ZoneOffsets.size(); ++z)
        if (std::abs(ZoneOffsets[z] - lon / 15.0) < std::abs(ZoneOffsets[zone] - lon / 15.0))
            zone = z;
    in.zone = ZoneEntryText(ZoneOffsets[zone]);
    in.daylightSaving = coin(random) ? "Yes" : "No";
    return in;
}

SunRequest RequestOf(const InputTexts& in) {
    return ReadSunRequest(in, '.');
}

DialTexts TextsOf(const InputTexts& in) {
    DialTexts texts = ValidityLineTexts(in);
    const SunRequest request = RequestOf(in);
    // Adds the span to the validity line's texts, with the clock words taken from the request, so
    // that zone and summer time agree with what the table is computed from.
    texts.span =
        SpanLineText(SpanOfSheet(request), ClockWords(request.zoneOffset, request.daylightSaving));
    return texts;
}

// A surface to measure on: a preview bitmap at 96 dpi, or a landscape PDF
// page at a printer's resolution. Only the layout is asked for; nothing is
// drawn.
struct Surface {
    std::string name;
    int resolution;
    // Members are destroyed from the last to the first: the canvas, then the painter, then the
    // device it draws on, then the buffer. Another order would leave a painter on a device that is
    // gone.
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QImage> image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<QtCanvas> canvas;
    int width = 0, height = 0;
};

std::unique_ptr<Surface> PdfSurface(QPageSize::PageSizeId size, const char* name, int dpi) {
    auto s = std::make_unique<Surface>();
    s->name = std::string(name) + " at " + std::to_string(dpi) + " dpi";
    s->buffer = std::make_unique<QBuffer>();
    s->buffer->open(QIODevice::WriteOnly);
    s->pdf = std::make_unique<QPdfWriter>(s->buffer.get());
    s->pdf->setPageSize(QPageSize(size));
    s->pdf->setPageOrientation(QPageLayout::Landscape);
    s->pdf->setResolution(dpi);
    s->painter = std::make_unique<QPainter>(s->pdf.get());
    s->canvas = std::make_unique<QtCanvas>(*s->painter, s->pdf->logicalDpiY());
    // Read back from the writer, as the layout must use the resolution the device really has.
    s->resolution = s->pdf->logicalDpiX();
    s->width = s->pdf->width();
    s->height = s->pdf->height();
    return s;
}

std::unique_ptr<Surface> PreviewSurface() {
    auto s = std::make_unique<Surface>();
    s->name = "preview";
    s->resolution = 96;
    // The size does not matter, since the painter only measures text; the layout is given its own
    // width and height.
    s->image = std::make_unique<QImage>(64, 64, QImage::Format_RGB32);
    s->painter = std::make_unique<QPainter>(s->image.get());
    s->canvas = std::make_unique<QtCanvas>(*s->painter, 96);
    return s;
}

struct LayoutCheck {
    // fullHoursUp counts the full hours in the layout whether shown or not, so fullHoursShown can
    // be held against it.
    std::size_t labels = 0, fullHoursUp = 0, fullHoursShown = 0;
    bool validity = false, span = false;
};

// The property: no two texts overlap, every label keeps the margin, every
// foot line lies whole inside it, the compass words are always there.
LayoutCheck CheckLayout(const SheetLayout& layout, int width, int height) {
    LayoutCheck check;
    const Length p = layout.lengths.PixelsPerCm;
    std::vector<std::pair<std::string, TextCell>> cells;
    for (const PlacedText& c : layout.compass)
        cells.emplace_back(c.text, c.cell);
    EXPECT_EQ(layout.compass.size(), 2u);
    for (const HourLabel& l : layout.labels) {
        // Counted before hidden labels are skipped; a full hour that gave way must still lower the
        // share shown.
        if (l.fullHour)
            ++check.fullHoursUp;
        if (!l.shown)
            continue;
        ++check.labels;
        check.fullHoursShown += l.fullHour;
        cells.emplace_back(l.text, l.cell);
        EXPECT_TRUE(l.cell.left >= p && l.cell.top >= p && l.cell.right <= width - p &&
                    l.cell.bottom <= height - p)
            << l.text << " outside the margin";
    }
    for (const PlacedText& f : layout.foot.lines) {
        cells.emplace_back(f.text, f.cell);
        EXPECT_TRUE(f.cell.left >= p && f.cell.top >= p && f.cell.right <= width - p &&
                    f.cell.bottom <= height - p)
            << f.text << " cut";
        check.validity = check.validity || f.text.starts_with("Sundial valid at");
        check.span = check.span || f.text.starts_with("Within 2.5 minutes");
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(cells[i].second.Overlaps(cells[j].second))
                << '"' << cells[i].first << "\" and \"" << cells[j].first << '"';
    // A full hour never touches another text: they would read as one.
    const Length clearance = TextClearance(layout.lengths);
    for (const HourLabel& l : layout.labels) {
        if (!l.shown || !l.fullHour)
            continue;
        // Only the full hour's cell grows, on all four sides, so another text has to be at least
        // the clearance away from it.
        const TextCell widened{l.cell.left - clearance, l.cell.top - clearance,
                               l.cell.right + clearance, l.cell.bottom + clearance};
        for (const auto& [text, cell] : cells)
            EXPECT_TRUE(text == l.text || !widened.Overlaps(cell)) << l.text << " touches " << text;
    }
    return check;
}

TEST(GeneratedSheets, NoTextCoversAnotherFromThePreviewToA1200DpiPage) {
    std::vector<std::unique_ptr<Surface>> pages;
    for (const int dpi : {300, 600, 1200}) {
        pages.push_back(PdfSurface(QPageSize::A4, "A4", dpi));
        pages.push_back(PdfSurface(QPageSize::Letter, "Letter", dpi));
    }
    const std::unique_ptr<Surface> preview = PreviewSurface();
    // A fixed seed gives the same sequence of numbers on each run, so a failing sheet can be found
    // again.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> previewWidth(686, 1920), previewHeight(513, 1080);
    // Includes both ends: with six pages the draw is 0 to 6, and 6 is the preview.
    std::uniform_int_distribution<std::size_t> surface(0, pages.size()); // the last: a preview

    constexpr int Sheets = 3000;
    int drawn = 0, refused = 0;
    std::size_t labels = 0, fullHoursUp = 0, fullHoursShown = 0, withSpan = 0;
    for (int n = 0; n < Sheets; ++n) {
        const InputTexts in = RandomDay(random);
        SunPathTable table;
        try {
            ComputeSunPath(RequestOf(in), table);
        } catch (const NoSunError&) {
            ++refused; // a polar night: no sheet
            continue;
        }
        const DialTexts texts = TextsOf(in);
        const std::size_t which = surface(random);
        Surface& s = which < pages.size() ? *pages[which] : *preview;
        int width = s.width, height = s.height;
        // The preview has no size of its own. A round whose number divides by ten uses 686 x 513,
        // the smallest of the range, when it lands here.
        if (which == pages.size()) {
            // The designed preview now and then, else any size up to 1080p.
            width = n % 10 == 0 ? 686 : previewWidth(random);
            height = n % 10 == 0 ? 513 : previewHeight(random);
        }
        SCOPED_TRACE(in.latitude + " " + in.latitudeHemisphere + ", " + in.longitude + " " +
                     in.longitudeHemisphere + " on " + in.day + " " + in.month + " " + in.year +
                     ", " + s.name + " " + std::to_string(width) + " x " + std::to_string(height));
        const SheetLayout layout =
            LayOutSheet(*s.canvas, width, height, s.resolution, table, texts);
        ASSERT_TRUE(layout.shadowLines);
        const LayoutCheck check = CheckLayout(layout, width, height);
        EXPECT_TRUE(check.validity) << "the validity line on every sheet of these sizes";
        ++drawn;
        labels += check.labels;
        fullHoursUp += check.fullHoursUp;
        fullHoursShown += check.fullHoursShown;
        withSpan += check.span;
        if (HasFailure())
            break;
    }
    for (auto& page : pages)
        page->painter->end();
    preview->painter->end();
    std::printf("%d sheets laid out (%d polar nights refused), %zu labels; %zu of %zu full hours "
                "shown; span line on %zu\n",
                drawn, refused, labels, fullHoursShown, fullHoursUp, withSpan);
    // Guards against a run that checks little: at least 2,401 of the 3,000 days must have had a
    // sheet.
    EXPECT_GT(drawn, Sheets * 8 / 10);
    // The span line fits on every sheet of these sizes, and the layout keeps
    // nearly every full hour.
    EXPECT_EQ(withSpan, static_cast<std::size_t>(drawn));
    // Multiplied out to stay in whole numbers: of 40,000 full hours more than 38,000 must be
    // shown.
    EXPECT_GT(fullHoursShown * 100, fullHoursUp * 95);
}

// The same kind of places on previews too small for the layout to keep
// everything: labels and foot lines give way, nothing overlaps or is cut.
TEST(GeneratedSheets, PreviewsTooSmallGiveWayWithoutOverlap) {
    const std::unique_ptr<Surface> preview = PreviewSurface();
    std::mt19937 random(1217);
    int drawn = 0, withoutFoot = 0;
    for (int n = 0; n < 600; ++n) {
        const InputTexts in = RandomDay(random);
        SunPathTable table;
        try {
            ComputeSunPath(RequestOf(in), table);
        } catch (const NoSunError&) {
            continue;
        }
        const DialTexts texts = TextsOf(in);
        // Each day is laid out at all six sizes, so shorter and taller sheets are tested with the
        // same labels.
        for (const auto& [width, height] :
             {std::pair{300, 200}, std::pair{400, 300}, std::pair{455, 261}, std::pair{500, 380},
              std::pair{555, 331}, std::pair{600, 450}}) {
            SCOPED_TRACE(in.latitude + " " + in.latitudeHemisphere + " on " + in.day + " " +
                         in.month + ", " + std::to_string(width) + " x " + std::to_string(height));
            const SheetLayout layout =
                LayOutSheet(*preview->canvas, width, height, 96, table, texts);
            const LayoutCheck check = CheckLayout(layout, width, height);
            // A missing validity line is no failure at these sizes, only counted; CheckLayout
            // still demands the margin and the distance between texts.
            withoutFoot += !check.validity;
            ++drawn;
        }
        if (HasFailure())
            break;
    }
    preview->painter->end();
    std::printf("%d small previews, %d without foot lines\n", drawn, withoutFoot);
    // Six layouts per day, so at least 334 of the 600 days must have had sun.
    EXPECT_GT(drawn, 2000);
}

} // namespace
} // namespace horolux

int main(int argc, char** argv) {
    // The canvas needs a GUI application for its fonts but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform in its constructor, so the variable is set before it. It lives until all
    // tests have run, since fonts are used throughout.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
