// The print action on a real printer: the CUPS-PDF queue that
// scripts/with-cups-pdf sets up as the default (see print_queue.h).
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "core/float_checks.h"
#include "tests/support/print_dialog_counter.h"
#include "tests/support/print_queue.h"

namespace horolux::testing {
namespace {

using PrintTest = PrintQueueTest;

// Follows one print from the button to the finished PDF. The click must show one dialog, leave the
// printer in landscape and send exactly one job, which then comes out as a file.
TEST_F(PrintTest, FromTheMainWindowOneLandscapePage) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    // Asserted, not expected: a reported error ends the test here with its own message, before the
    // checks on jobs that were never sent.
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();

    EXPECT_EQ(form1_->printer().device().pageLayout().orientation(), QPageLayout::Landscape);
    const auto jobs = SentJobs();
    // Has to stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1}) << "in " << out_.toStdString();
}

TEST_F(PrintTest, FromThePreviewWhichStaysOpen) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    // Starts from the preview instead of the main window's button; from here on the result must be
    // the same as for the button.
    EXPECT_TRUE(PrintFromPreview());
    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1});
}

TEST_F(PrintTest, CancelPrintsAndComputesNothing) {
    EnterParis(*form1_);
    // Fills the sun path with a marker value. If it is still 7.0 throughout after the click, no
    // computation has written to it.
    FillSunPath(7.0);
    PrintDialogCounter dialogs(*form1_, /*accept=*/false);
    // A copy, so changes to the printer's layout during the click cannot alter it and the
    // comparison at the end means something.
    const QPageLayout before = form1_->printer().device().pageLayout();
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(reports_.texts.isEmpty());
    EXPECT_TRUE(SunPathIsAll(7.0));
    EXPECT_TRUE(SentJobs().empty());
    EXPECT_TRUE(form1_->printer().device().pageLayout().isEquivalentTo(before));
}

TEST_F(PrintTest, ANonNumberIsReportedAfterTheDialogAndNothingIsPrinted) {
    EnterParis(*form1_);
    form1_->Edit1->setText("abc");
    FillSunPath(7.0);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    form1_->Button1->click();
    // One dialog shown before the report means the inputs are read only after the user accepts,
    // not on the click itself.
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(reports_.texts, QStringList{"'abc' is not a valid floating point value."});
    EXPECT_TRUE(SunPathIsAll(7.0));
    EXPECT_TRUE(SentJobs().empty());
}

TEST_F(PrintTest, TwoPrintsInARowKeepThePrinterAndLandscape) {
    EnterParis(*form1_);
    // Lives outside both blocks: the first dialog's callback writes it and the second dialog's
    // check reads it. Each block has its own counter, so each expects one dialog, not a running
    // total.
    QString chosen;
    {
        // The user turns the page to portrait in the first dialog: landscape
        // is set again after it.
        PrintDialogCounter dialogs(*form1_, /*accept=*/true, [&](QPrinter& printer) {
            printer.setPageOrientation(QPageLayout::Portrait);
            chosen = printer.printerName();
        });
        form1_->Button1->click();
        EXPECT_EQ(dialogs.shown, 1);
    }
    {
        // The second dialog opens on the printer chosen, already landscape.
        PrintDialogCounter dialogs(*form1_, /*accept=*/true);
        dialogs.onShow = [&](QPrintDialog& dialog) {
            EXPECT_EQ(dialog.printer()->printerName(), chosen);
            EXPECT_EQ(dialog.printer()->pageLayout().orientation(), QPageLayout::Landscape);
        };
        form1_->Button1->click();
        EXPECT_EQ(dialogs.shown, 1);
    }
    EXPECT_EQ(chosen, QPrinterInfo::defaultPrinter().printerName());
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 2u);
    for (const SentJob& job : jobs)
        ExpectOneLandscapeDialPage(job);
    // One entry for each PDF, so two jobs give {1, 1}.
    EXPECT_EQ(WaitForPrintedPdfs(2), std::vector<int>({1, 1}));
}

TEST_F(PrintTest, ADrawingThatFailsPrintsNothing) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    int drawings = 0;
    // Calls the action directly, not through the button, so that the exception reaches the test
    // instead of being turned into a report.
    EXPECT_THROW(model_.printAction().Run(
                     form1_->printer(), [] {},
                     [&](Canvas& canvas, int width, int height, int) {
                         ++drawings;
                         canvas.SetBrushColor(Black);
                         canvas.FillRect(0, 0, width / 2, height / 2);
                         // Raised after the rectangle is filled, so the drawing is abandoned with
                         // something already on the canvas.
                         RaiseFloatFault(FloatFault::Overflow);
                     }),
                 FloatError);
    // The first drawing is the rehearsal. Its failure ends the run before a job is opened, so
    // there is no second drawing and nothing to send.
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(SentJobs().empty()) << "a half-drawn page was sent";

    // The printer is usable again afterwards.
    form1_->Button1->click();
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
    // Still one job in total: the failed run has not added one late.
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
}

TEST_F(PrintTest, AcceptingADialogWhileAJobIsOpenFails) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    QString nested;
    int drawings = 0;
    const DrawPage drawWithSecondPrint = [&](Canvas&, int, int, int) {
        // The first drawing is the rehearsal, before the job; the second is
        // on the page, with the job open.
        if (++drawings < 2)
            return;
        // Caught inside the drawing; if it escaped, the outer print would fail too and its job
        // could not be counted at the end.
        try {
            model_.printAction().Run(
                form1_->printer(), [] {}, [](Canvas&, int, int, int) {});
        } catch (const HoroluxError& error) {
            nested = QString::fromUtf8(error.what());
        }
        form1_->Button1->click(); // the same through the button: reported
    };
    model_.printAction().Run(
        form1_->printer(), [] {}, drawWithSecondPrint);
    // The outer run, the nested run and the button each show a dialog, so an open job is refused
    // only after the dialog is accepted.
    EXPECT_EQ(dialogs.shown, 3);
    EXPECT_EQ(nested, "Printing in progress");
    // The caught error has no full stop; the text reported through the button ends with one. Only
    // the button's attempt is reported, as the nested run's error was caught above.
    EXPECT_EQ(reports_.texts, QStringList{"Printing in progress."});
    EXPECT_EQ(SentJobs().size(), 1u); // the outer one, no more
}

} // namespace
} // namespace horolux::testing
