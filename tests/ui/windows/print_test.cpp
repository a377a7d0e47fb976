// The print action on a real printer: the CUPS-PDF queue that
// scripts/with-cups-pdf sets up as the default (see print_queue.h).
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "core/float_checks.h"
#include "print_dialog_counter.h"
#include "print_queue.h"

namespace horolux::testing {
namespace {

using PrintTest = PrintQueueTest;

TEST_F(PrintTest, FromTheMainWindowOneLandscapePage) {
    EnterParis(*Form1);
    PrintDialogCounter dialogs(/*accept=*/true);
    Form1->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();

    EXPECT_EQ(ThePrintAction().printer().pageLayout().orientation(), QPageLayout::Landscape);
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1}) << "in " << out_.toStdString();
}

TEST_F(PrintTest, FromThePreviewWhichStaysOpen) {
    EnterParis(*Form1);
    PrintDialogCounter dialogs(/*accept=*/true);
    EXPECT_TRUE(PrintFromPreview());
    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1});
}

TEST_F(PrintTest, CancelPrintsAndComputesNothing) {
    EnterParis(*Form1);
    FillSunPath(7.0);
    PrintDialogCounter dialogs(/*accept=*/false);
    const QPageLayout before = ThePrintAction().printer().pageLayout();
    Form1->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(reports_.texts.isEmpty());
    EXPECT_TRUE(SunPathIsAll(7.0));
    EXPECT_TRUE(SentJobs().empty());
    EXPECT_TRUE(ThePrintAction().printer().pageLayout().isEquivalentTo(before));
}

TEST_F(PrintTest, ANonNumberIsReportedAfterTheDialogAndNothingIsPrinted) {
    EnterParis(*Form1);
    Form1->Edit1->setText("abc");
    FillSunPath(7.0);
    PrintDialogCounter dialogs(/*accept=*/true);
    Form1->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(reports_.texts, QStringList{"'abc' is not a valid floating point value."});
    EXPECT_TRUE(SunPathIsAll(7.0));
    EXPECT_TRUE(SentJobs().empty());
}

TEST_F(PrintTest, ARefusedInputIsReportedAfterTheDialogAndThenHasTheFocus) {
    Form1->show();
    QApplication::setActiveWindow(Form1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EnterParis(*Form1);
    Form1->Edit1->setText("-48.867");
    PrintDialogCounter dialogs(/*accept=*/true);
    Form1->Button1->setFocus();
    Form1->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(reports_.texts, QStringList{"Type the latitude without a minus sign and choose "
                                          "South from the list."});
    EXPECT_TRUE(SentJobs().empty());
    EXPECT_TRUE(WaitFor([] { return Form1->Edit1->hasFocus(); }));
    EXPECT_EQ(Form1->Edit1->selectedText(), "-48.867");
}

TEST_F(PrintTest, TwoPrintsInARowKeepThePrinterAndLandscape) {
    EnterParis(*Form1);
    QString chosen;
    {
        // The user turns the page to portrait in the first dialog: landscape
        // is set again after it.
        PrintDialogCounter dialogs(/*accept=*/true, [&](QPrinter& printer) {
            printer.setPageOrientation(QPageLayout::Portrait);
            chosen = printer.printerName();
        });
        Form1->Button1->click();
        EXPECT_EQ(dialogs.shown, 1);
    }
    {
        // The second dialog opens on the printer chosen, already landscape.
        PrintDialogCounter dialogs(/*accept=*/true);
        dialogs.onShow = [&](QPrintDialog& dialog) {
            EXPECT_EQ(dialog.printer()->printerName(), chosen);
            EXPECT_EQ(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);
        };
        Form1->Button1->click();
        EXPECT_EQ(dialogs.shown, 1);
    }
    EXPECT_EQ(chosen, QPrinterInfo::defaultPrinter().printerName());
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 2u);
    for (const SentJob& job : jobs)
        ExpectOneLandscapeDialPage(job);
    EXPECT_EQ(WaitForPrintedPdfs(2), std::vector<int>({1, 1}));
}

TEST_F(PrintTest, ADrawingThatFailsPrintsNothing) {
    EnterParis(*Form1);
    PrintDialogCounter dialogs(/*accept=*/true);
    int drawings = 0;
    EXPECT_THROW(ThePrintAction().Run(
                     Form1, [] {},
                     [&](Canvas& canvas, int width, int height, int) {
                         ++drawings;
                         canvas.SetBrushColor(Black);
                         canvas.FillRect(0, 0, width / 2, height / 2);
                         RaiseFloatFault(FloatFault::Overflow);
                     }),
                 FloatError);
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(SentJobs().empty()) << "a half-drawn page was sent";

    // The printer is usable again afterwards.
    Form1->Button1->click();
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
}

TEST_F(PrintTest, AcceptingADialogWhileAJobIsOpenFails) {
    EnterParis(*Form1);
    PrintDialogCounter dialogs(/*accept=*/true);
    QString nested;
    int drawings = 0;
    const DrawSheet drawWithSecondPrint = [&](Canvas&, int, int, int) {
        // The first drawing is the rehearsal, before the job; the second is
        // on the page, with the job open.
        if (++drawings < 2)
            return;
        try {
            ThePrintAction().Run(
                Form1, [] {}, [](Canvas&, int, int, int) {});
        } catch (const HoroluxError& error) {
            nested = QString::fromUtf8(error.what());
        }
        Form1->Button1->click(); // the same through the button: reported
    };
    ThePrintAction().Run(
        Form1, [] {}, drawWithSecondPrint);
    EXPECT_EQ(dialogs.shown, 3);
    EXPECT_EQ(nested, "Printing in progress");
    EXPECT_EQ(reports_.texts, QStringList{"Printing in progress."});
    EXPECT_EQ(SentJobs().size(), 1u); // the outer one, no more
}

} // namespace
} // namespace horolux::testing
