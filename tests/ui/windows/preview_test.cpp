// The preview window: opened by Preview, the dial redrawn at every size from
// the current SunPath, and hidden (never destroyed) by Close.
#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "dial/draw_dial.h"
#include "tests/support/print_dialog_counter.h"
#include "tests/support/windows_fixture.h"
#include "ui/bitmap_view.h"
#include "ui/qt_canvas.h"

namespace horolux::testing {
namespace {

// The sheet as DrawDial draws it on a fresh bitmap of the given size, with the
// main window's current texts and SunPath.
QImage FreshDial(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter, ScreenVerticalResolution());
    DrawDial(canvas, size.width(), size.height(), ScreenHorizontalResolution(), SunPath,
             {"48.867", "North", "2.333", "East", "21", "Jun", "2006"});
    return image;
}

using PreviewTest = WindowsTest;

TEST_F(PreviewTest, IsDesignedAsAHiddenSizeableWindow) {
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->windowTitle(), "Sundial Preview");
    EXPECT_EQ(Form2->size(), QSize(702, 577));
    EXPECT_EQ(Form2->minimumSize(), QSize(0, 0));
    const Qt::WindowFlags flags = Form2->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Form2->Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Form2->Image1->parentWidget(), Form2->Panel1);
    EXPECT_EQ(Form2->Button1->text(), "Print");
    EXPECT_EQ(Form2->Button2->text(), "Close");
    EXPECT_FALSE(Form2->windowIcon().isNull());
}

TEST_F(PreviewTest, OpensModallyAfterPreviewWithValidInputs) {
    EnterParis(*Form1);
    bool shown = false;
    WhenPreviewShown([&] {
        shown = true;
        EXPECT_EQ(QApplication::activeModalWidget(), Form2);
        EXPECT_EQ(QGuiApplication::modalWindow(), Form2->windowHandle());
        // The main window takes no input meanwhile.
        EXPECT_EQ(Form2->windowModality(), Qt::ApplicationModal);
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    EXPECT_FALSE(SunPathIsAll(0.0));
}

TEST_F(PreviewTest, DoesNotOpenAfterAConversionErrorButDoesOnceCorrected) {
    EnterParis(*Form1);
    Form1->Edit2->setText("2,333x");
    Form1->Button3->click();
    EXPECT_EQ(reports_.texts, QStringList{"'2,333x' is not a valid floating point value."});
    EXPECT_FALSE(Form2->isVisible());

    Form1->Edit2->setText("2.333");
    bool shown = false;
    WhenPreviewShown([&] {
        shown = true;
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(reports_.texts.size(), 1);
}

TEST_F(PreviewTest, ThePaintedBitmapIsTheDialDrawnAfreshAtTheImageSize) {
    EnterParis(*Form1);
    QImage shown;
    QSize imageSize;
    WhenPreviewShown([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents();
        imageSize = Form2->Image1->size();
        shown = Form2->Image1->Bitmap().copy();
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_EQ(imageSize, QSize(673, 497));
    ASSERT_EQ(shown.size(), imageSize);
    EXPECT_TRUE(shown == FreshDial(imageSize));
    // It is the dial, not a blank sheet.
    QImage blank(imageSize, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(shown == blank);
}

TEST_F(PreviewTest, APaintCausesNoFurtherPaint) {
    EnterParis(*Form1);
    PaintCounter counter(Form2);
    int afterShowing = -1;
    int afterWaiting = -1;
    WhenPreviewShown([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents();
        afterShowing = counter.paints;
        QTest::qWait(300);
        afterWaiting = counter.paints;
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_GE(afterShowing, 1);
    EXPECT_LE(afterShowing, 2);
    EXPECT_EQ(afterWaiting, afterShowing);
}

TEST_F(PreviewTest, EverySizeKeepsTheMarginsAndTheBitmapTheImagesSize) {
    EnterParis(*Form1);
    const QSize sizes[] = {{1024, 768}, {300, 200}, {702, 577}, {64, 80}, {20, 70},
                           {13, 64},    {14, 65},   {1, 1},     {0, 0},   {1920, 1080}};
    WhenPreviewShown([&] {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(size.width());
            Form2->resize(size);
            QCoreApplication::processEvents();
            const int width = Form2->width(), height = Form2->height();
            EXPECT_EQ(Form2->Panel1->geometry(),
                      QRect(8, 16, std::max(0, width - 13), std::max(0, height - 64)));
            EXPECT_EQ(Form2->Image1->geometry(),
                      QRect(8, 8, std::max(0, Form2->Panel1->width() - 16),
                            std::max(0, Form2->Panel1->height() - 16)));
            EXPECT_EQ(Form2->Button1->geometry(), QRect(width - 174, height - 33, 75, 25));
            EXPECT_EQ(Form2->Button2->geometry(), QRect(width - 80, height - 33, 75, 25));
            const QImage& bitmap = Form2->Image1->Bitmap();
            if (Form2->Image1->width() > 0 && Form2->Image1->height() > 0) {
                EXPECT_EQ(bitmap.size(), Form2->Image1->size());
            } else {
                EXPECT_TRUE(bitmap.isNull());
            }
        }
        // The last size drawn is the dial at that size.
        QTest::qWait(50);
        EXPECT_TRUE(Form2->Image1->Bitmap() == FreshDial(Form2->Image1->size()));
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
}

TEST_F(PreviewTest, CloseAndTheTitleBarsCloseOnlyHideAndReopeningKeepsSizeAndPlace) {
    EnterParis(*Form1);
    WhenPreviewShown([&] {
        Form2->setGeometry(120, 90, 500, 400);
        QCoreApplication::processEvents();
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_FALSE(Form2->isVisible());

    QRect reopened;
    WhenPreviewShown([&] {
        reopened = Form2->geometry();
        Form2->close(); // the title bar's close
    });
    Form1->Button3->click();
    EXPECT_EQ(reopened, QRect(120, 90, 500, 400));
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_NE(Form2, nullptr);
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PreviewTest, ReopeningShowsTheDialOfTheCurrentInputs) {
    EnterParis(*Form1);
    WhenPreviewShown([] { Form2->Button2->click(); });
    Form1->Button3->click();
    const SunPathTable summer = SunPath;

    Form1->ComboBox5->setCurrentIndex(11); // December
    QImage shown;
    WhenPreviewShown([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents();
        shown = Form2->Image1->Bitmap().copy();
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_NE(SunPath, summer);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QtCanvas canvas(painter, ScreenVerticalResolution());
        DrawDial(canvas, shown.width(), shown.height(), ScreenHorizontalResolution(), SunPath,
                 {"48.867", "North", "2.333", "East", "21", "Dec", "2006"});
    }
    EXPECT_TRUE(shown == expected);
}

TEST_F(PreviewTest, PrintRunsTheMainWindowsPrintActionAndStaysOpen) {
    EnterParis(*Form1);
    PrintDialogCounter dialogs(/*accept=*/false);
    EXPECT_TRUE(PrintFromPreview());
    // Either the dialog was offered, or there is no printer to offer it for.
    EXPECT_TRUE(dialogs.shown == 1 ||
                reports_.texts == QStringList{"There is no default printer currently selected."})
        << reports_.texts.join('\n').toStdString();
}

} // namespace
} // namespace horolux::testing
