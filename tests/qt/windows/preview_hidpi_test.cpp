// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview on a high-DPI screen: run at a scale of 2 (QT_SCALE_FACTOR=2 in
// the test's environment), the bitmap has the screen's own pixels, the dial is
// laid out on them at twice the resolution, and it is shown one to one, so a
// one-pixel line stays one device pixel thin instead of being blown up.
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "dial/dial_geometry.h"
#include "dial/draw_dial.h"
#include "qt/bitmap_view.h"
#include "qt/qt_canvas.h"
#include "tests/support/paris_day.h"
#include "tests/support/sundial_model_probe.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

constexpr qreal Ratio = 2.0;

struct ShownPreview {
    QSize imageSize; // the image control, in the window's pixels
    QImage bitmap;   // what the paint drew
    QImage onScreen; // the image control as the screen shows it
};

class HighDpiPreviewTest : public WindowsTest {
protected:
    ShownPreview ShowParisPreview() {
        EnterParis(*form1_);
        ShownPreview shown;
        WhenPreviewShown([&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form2_.get()));
            QCoreApplication::processEvents();
            shown.imageSize = form2_->Image1->size();
            shown.bitmap = form2_->Image1->Bitmap().copy();
            shown.onScreen = form2_->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            form2_->Button2->click();
        });
        form1_->Button3->click();
        return shown;
    }
};

TEST_F(HighDpiPreviewTest, TheDialIsDrawnInDevicePixelsAtTwiceTheResolution) {
    ASSERT_EQ(form2_->devicePixelRatioF(), Ratio) << "run with QT_SCALE_FACTOR=2";
    const ShownPreview shown = ShowParisPreview();
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();

    // The designed image, in device pixels, carrying the ratio.
    EXPECT_EQ(shown.imageSize, QSize(673, 497));
    EXPECT_EQ(shown.bitmap.size(), QSize(1346, 994));
    EXPECT_EQ(shown.bitmap.devicePixelRatio(), Ratio);

    // Exactly the sheet DrawDial lays out on 1346 x 994 pixels at twice the
    // screen's resolution, fonts included.
    QImage expected(shown.bitmap.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QtCanvas canvas(painter, qRound(ScreenVerticalResolution() * Ratio));
        DialTexts texts = ParisTexts();
        texts.span = "Within 2.5 minutes of clock time (GMT+1) from 14 Jun to 28 Jun 2006";
        DrawDial(canvas, expected.width(), expected.height(),
                 qRound(ScreenHorizontalResolution() * Ratio),
                 *testing::SundialModelProbe::Day(model_), texts,
                 StickRequest{std::nullopt, form2_->Page()});
    }
    expected.setDevicePixelRatio(Ratio);
    EXPECT_TRUE(shown.bitmap == expected);

    // Shown one to one on the screen's pixels.
    ASSERT_EQ(shown.onScreen.size(), shown.bitmap.size());
    EXPECT_TRUE(shown.onScreen == shown.bitmap);
}

TEST_F(HighDpiPreviewTest, AOnePixelLineIsOneDevicePixelThin) {
    const ShownPreview shown = ShowParisPreview();
    const QImage& screen = shown.onScreen;
    ASSERT_FALSE(screen.isNull());
    // The compass cross's horizontal arm, dotted with a one-pixel pen: across
    // it, each column of the arm holds one dark pixel or none, never two.
    const SheetLengths s = SheetLengthsFor(screen.width(), screen.height(),
                                           qRound(ScreenHorizontalResolution() * Ratio));
    const int cx = static_cast<int>(s.CentreX), cy = static_cast<int>(s.CentreY);
    const int reach = static_cast<int>(s.PixelsPerCm - s.ArrowSize) - 2;
    int columnsWithDots = 0;
    for (int x = cx - reach; x <= cx + reach; ++x) {
        if (std::abs(x - cx) <= static_cast<int>(s.StickRadius) + 2)
            continue; // the stick circle crosses the arm there
        int dark = 0;
        for (int y = cy - 4; y <= cy + 4; ++y)
            dark += qGray(screen.pixel(x, y)) < 128;
        EXPECT_LE(dark, 1) << "at x = " << x;
        columnsWithDots += dark == 1;
    }
    EXPECT_GE(columnsWithDots, 8);
}

} // namespace
} // namespace horolux::testing
