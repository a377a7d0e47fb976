// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: opened by Preview, the dial redrawn at every size from
// the current sun-path table, and hidden (never destroyed) by Close.
#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "dial/draw_dial.h"
#include "dial/sheet_layout.h"
#include "program/window/preview_layout.h"
#include "qt/bitmap_view.h"
#include "qt/qt_canvas.h"
#include "tests/support/print_dialog_counter.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/sundial_model_probe.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

// The texts of the Paris example's sheet.
DialTexts ParisJuneTexts() {
    return {"48.867", "North",
            "2.333",  "East",
            "21",     "Jun",
            "2006",   "Within 2.5 minutes of clock time (GMT+1) from 14 Jun to 28 Jun 2006"};
}

// The sheet as DrawDial draws it on a fresh bitmap of the given size, with the
// texts and table of the last computation.
QImage FreshDial(QSize size, const SunDay& day, const PrintedPage& page) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter, ScreenVerticalResolution());
    // A preview of the page the window lays out: the printer's.
    DrawDial(canvas, size.width(), size.height(), ScreenHorizontalResolution(), day,
             ParisJuneTexts(), StickRequest{std::nullopt, page});
    return image;
}

using PreviewTest = WindowsTest;

TEST_F(PreviewTest, IsDesignedAsAHiddenSizeableWindow) {
    EXPECT_FALSE(form2_->isVisible());
    EXPECT_EQ(form2_->windowTitle(), "Sundial Preview");
    EXPECT_EQ(form2_->size(), QSize(702, 577));
    // Never smaller than the size at which the scaled-down sheet is read.
    EXPECT_EQ(form2_->minimumSize(), QSize(433, 379));
    const Qt::WindowFlags flags = form2_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form2_->Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(form2_->Image1->parentWidget(), form2_->Panel1);
    EXPECT_EQ(form2_->Button1->text(), "Print");
    EXPECT_EQ(form2_->Button2->text(), "Close");
    EXPECT_FALSE(form2_->windowIcon().isNull());
}

TEST_F(PreviewTest, OpensModallyAfterPreviewWithValidInputs) {
    EnterParis(*form1_);
    bool shown = false;
    WhenPreviewShown([&] {
        shown = true;
        EXPECT_EQ(QApplication::activeModalWidget(), form2_.get());
        EXPECT_EQ(QGuiApplication::modalWindow(), form2_->windowHandle());
        // The main window takes no input meanwhile.
        EXPECT_EQ(form2_->windowModality(), Qt::ApplicationModal);
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form2_->isVisible());
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    EXPECT_FALSE(SunPathIsAll(0.0));
}

TEST_F(PreviewTest, DoesNotOpenAfterAConversionErrorButDoesOnceCorrected) {
    EnterParis(*form1_);
    form1_->Edit2->setText("2,333x");
    form1_->Button3->click();
    EXPECT_EQ(reports_.texts, QStringList{"'2,333x' is not a valid floating point value."});
    EXPECT_FALSE(form2_->isVisible());

    form1_->Edit2->setText("2.333");
    bool shown = false;
    WhenPreviewShown([&] {
        shown = true;
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(reports_.texts.size(), 1);
}

TEST_F(PreviewTest, ThePaintedBitmapIsTheDialDrawnAfreshAtTheImageSize) {
    EnterParis(*form1_);
    QImage shown;
    QSize imageSize;
    WhenPreviewShown([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2_.get()));
        QCoreApplication::processEvents();
        imageSize = form2_->Image1->size();
        shown = form2_->Image1->Bitmap().copy();
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_EQ(imageSize, QSize(673, 497));
    ASSERT_EQ(shown.size(), imageSize);
    EXPECT_TRUE(shown ==
                FreshDial(imageSize, *testing::SundialModelProbe::Day(model_), form2_->Page()));
    // It is the dial, not a blank sheet.
    QImage blank(imageSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(shown == blank);
}

TEST_F(PreviewTest, APaintCausesNoFurtherPaint) {
    EnterParis(*form1_);
    PaintCounter counter(form2_.get());
    int afterShowing = -1;
    int afterWaiting = -1;
    WhenPreviewShown([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2_.get()));
        QCoreApplication::processEvents();
        afterShowing = counter.paints;
        QTest::qWait(300);
        afterWaiting = counter.paints;
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_GE(afterShowing, 1);
    EXPECT_LE(afterShowing, 2);
    EXPECT_EQ(afterWaiting, afterShowing);
}

TEST_F(PreviewTest, EverySizeKeepsTheMarginsAndTheBitmapTheImagesSize) {
    EnterParis(*form1_);
    const QSize sizes[] = {{1024, 768}, {300, 200}, {702, 577}, {64, 80}, {20, 70},
                           {13, 64},    {14, 65},   {1, 1},     {0, 0},   {1920, 1080}};
    WhenPreviewShown([&] {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(size.width());
            form2_->resize(size);
            QCoreApplication::processEvents();
            const int width = form2_->width(), height = form2_->height();
            EXPECT_EQ(form2_->Panel1->geometry(),
                      QRect(8, 16, std::max(0, width - 13), std::max(0, height - 64)));
            EXPECT_EQ(form2_->Image1->geometry(),
                      QRect(8, 8, std::max(0, form2_->Panel1->width() - 16),
                            std::max(0, form2_->Panel1->height() - 16)));
            EXPECT_EQ(form2_->Button1->geometry(), QRect(width - 174, height - 33, 75, 25));
            EXPECT_EQ(form2_->Button2->geometry(), QRect(width - 80, height - 33, 75, 25));
            const QImage& bitmap = form2_->Image1->Bitmap();
            if (form2_->Image1->width() > 0 && form2_->Image1->height() > 0) {
                EXPECT_EQ(bitmap.size(), form2_->Image1->size());
            } else {
                EXPECT_TRUE(bitmap.isNull());
            }
        }
        // The last size drawn is the dial at that size.
        QTest::qWait(50);
        EXPECT_TRUE(form2_->Image1->Bitmap() == FreshDial(form2_->Image1->size(),
                                                          *testing::SundialModelProbe::Day(model_),
                                                          form2_->Page()));
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
}

// Below the designed size the sheet is laid out at the designed size or more
// and shown scaled down whole: the dial with every full-hour label and the
// place's name stay, where a sheet laid out on the small image lost its dial
// at 560 x 430 and its place's name at 420 x 330. The window goes no smaller
// than its minimum, so at 150 x 100 the buttons stay whole.
TEST_F(PreviewTest, BelowTheDesignedSizeTheWholeSheetIsScaledDown) {
    EnterParis(*form1_);
    const QSize sizes[] = {{560, 430}, {420, 330}, {150, 100}};
    std::vector<QSize> windowSizes;
    WhenPreviewShown([&] {
        for (const QSize& asked : sizes) {
            SCOPED_TRACE(asked.width());
            form2_->resize(asked);
            QCoreApplication::processEvents();
            QTest::qWait(20);
            windowSizes.push_back(form2_->size());
            for (const QPushButton* button : {form2_->Button1, form2_->Button2})
                EXPECT_TRUE(form2_->rect().contains(button->geometry()))
                    << button->text().toStdString();
            // The bitmap is the sheet laid out at the size the rule gives,
            // scaled down to the image.
            const QSize image = form2_->Image1->size();
            const PreviewSheet sheet =
                SheetInImage({image.width(), image.height()}, DesignedImage());
            ASSERT_LT(sheet.scale, 1.0);
            const QSize laidOut(sheet.laidOut.width, sheet.laidOut.height);
            const QImage whole =
                FreshDial(laidOut, *testing::SundialModelProbe::Day(model_), form2_->Page());
            QImage expected(image, QImage::Format_RGB32);
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(QRect(QPoint(0, 0), image), whole);
            }
            EXPECT_TRUE(form2_->Image1->Bitmap() == expected);
            // That sheet has its dial, every full hour's label, and its foot
            // lines.
            QImage scratch(laidOut, QImage::Format_RGB32);
            QPainter painter(&scratch);
            QtCanvas canvas(painter, ScreenVerticalResolution());
            const SheetLayout layout =
                LayOutSheet(canvas, laidOut.width(), laidOut.height(), ScreenHorizontalResolution(),
                            *testing::SundialModelProbe::Day(model_), ParisJuneTexts(),
                            StickRequest{std::nullopt, form2_->Page()});
            EXPECT_TRUE(layout.shadowLines);
            int fullHours = 0;
            for (const HourLabel& label : layout.labels)
                if (label.fullHour) {
                    ++fullHours;
                    EXPECT_TRUE(label.shown) << label.text;
                }
            EXPECT_GT(fullHours, 10);
            EXPECT_EQ(layout.foot.lines.size(), 3u);
        }
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_EQ(windowSizes, (std::vector<QSize>{{560, 430}, {433, 379}, {433, 379}}));
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
}

TEST_F(PreviewTest, CloseAndTheTitleBarsCloseOnlyHideAndReopeningKeepsSizeAndPlace) {
    EnterParis(*form1_);
    WhenPreviewShown([&] {
        form2_->setGeometry(120, 90, 500, 400);
        QCoreApplication::processEvents();
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_FALSE(form2_->isVisible());

    QRect reopened;
    WhenPreviewShown([&] {
        reopened = form2_->geometry();
        form2_->close(); // the title bar's close
    });
    form1_->Button3->click();
    EXPECT_EQ(reopened, QRect(120, 90, 500, 400));
    EXPECT_FALSE(form2_->isVisible());
    EXPECT_NE(form2_.get(), nullptr);
    EXPECT_TRUE(form1_->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PreviewTest, ReopeningShowsTheDialOfTheCurrentInputs) {
    EnterParis(*form1_);
    WhenPreviewShown([this] { form2_->Button2->click(); });
    form1_->Button3->click();
    const SunPathTable summer = testing::SundialModelProbe::SunPath(model_);

    form1_->ComboBox5->setCurrentIndex(11); // December
    QImage shown;
    WhenPreviewShown([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2_.get()));
        QCoreApplication::processEvents();
        shown = form2_->Image1->Bitmap().copy();
        form2_->Button2->click();
    });
    form1_->Button3->click();
    EXPECT_NE(testing::SundialModelProbe::SunPath(model_), summer);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QtCanvas canvas(painter, ScreenVerticalResolution());
        DrawDial(canvas, shown.width(), shown.height(), ScreenHorizontalResolution(),
                 *testing::SundialModelProbe::Day(model_),
                 {"48.867", "North", "2.333", "East", "21", "Dec", "2006",
                  "Within 2.5 minutes of clock time (GMT+1) from 17 Dec to 25 Dec 2006"},
                 StickRequest{std::nullopt, form2_->Page()});
    }
    EXPECT_TRUE(shown == expected);
}

// The Sheet list chooses what Preview shows: "Whole year" the year sheet
// (its note on the curves' two halves among its texts), "This day" the day's
// sheet again.
TEST_F(PreviewTest, TheSheetListChoosesTheSheetPreviewShows) {
    EnterParis(*form1_);
    const auto previewShown = [&] {
        QImage shown;
        WhenPreviewShown([&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form2_.get()));
            QCoreApplication::processEvents();
            shown = form2_->Image1->Bitmap().copy();
            form2_->Button2->click();
        });
        form1_->Button3->click();
        return shown;
    };
    const auto drawnByTheModel = [&](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter, ScreenVerticalResolution());
        // The page the preview laid out: the printer's, or the locale's
        // paper without one.
        model_.DrawPreview(canvas, size.width(), size.height(), ScreenHorizontalResolution(),
                           form2_->Page());
        return image;
    };
    const auto namesTheHalves = [&] {
        RecordingCanvas canvas;
        model_.DrawPreview(canvas, 1123, 794, 96, form2_->Page());
        const auto cells = canvas.WrittenCells();
        return std::ranges::any_of(cells, [](const auto& cell) {
            return cell.text.find("Solid curves") != std::string::npos;
        });
    };

    EXPECT_EQ(form1_->ComboBox8->currentText(), "This day");
    const QImage day = previewShown();
    EXPECT_EQ(model_.Sheet(), SheetKind::Day);
    EXPECT_FALSE(namesTheHalves());

    form1_->ComboBox8->setCurrentIndex(1);
    ASSERT_EQ(form1_->ComboBox8->currentText(), "Whole year");
    const QImage year = previewShown();
    EXPECT_EQ(model_.Sheet(), SheetKind::Year);
    EXPECT_TRUE(namesTheHalves());
    ASSERT_EQ(year.size(), day.size());
    EXPECT_TRUE(year == drawnByTheModel(year.size()));
    EXPECT_FALSE(year == day);

    form1_->ComboBox8->setCurrentIndex(0);
    EXPECT_TRUE(previewShown() == day);
    EXPECT_EQ(model_.Sheet(), SheetKind::Day);
}

TEST_F(PreviewTest, PrintRunsTheMainWindowsPrintActionAndStaysOpen) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/false);
    EXPECT_TRUE(PrintFromPreview());
    // Either the dialog was offered, or there is no printer to offer it for,
    // or no printing system to ask (where these tests run, there may be none).
    EXPECT_TRUE(dialogs.shown == 1 ||
                reports_.texts == QStringList{"There is no default printer currently selected."} ||
                reports_.texts ==
                    QStringList{"Printing system error 1282: server-error-service-unavailable."})
        << reports_.texts.join('\n').toStdString();
}

} // namespace
} // namespace horolux::testing
