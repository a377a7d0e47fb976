// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print action on a real printer: the CUPS-PDF queue that
// scripts/with-cups-pdf sets up as the default (see print_queue.h).
#include <QComboBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/float_checks.h"
#include "dial/paper.h"
#include "dial/sheet_layout.h"
#include "dial/tip_notes.h"
#include "qt/bitmap_view.h"
#include "qt/platform.h"
#include "qt/qt_canvas.h"
#include "tests/support/job_line_widths.h"
#include "tests/support/print_dialog_counter.h"
#include "tests/support/print_queue.h"
#include "tests/support/sundial_model_probe.h"

namespace horolux::testing {
namespace {

using PrintTest = PrintQueueTest;

TEST_F(PrintTest, FromTheMainWindowOneLandscapePage) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();

    EXPECT_EQ(form1_->printer().device().pageLayout().orientation(), QPageLayout::Landscape);
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ExpectOneLandscapeDialPage(jobs.front());
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1}) << "in " << out_.toStdString();
}

TEST_F(PrintTest, FromThePreviewWhichStaysOpen) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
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
    FillSunPath(7.0);
    PrintDialogCounter dialogs(*form1_, /*accept=*/false);
    const QPageLayout before = form1_->printer().device().pageLayout();
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(reports_.texts.isEmpty());
    EXPECT_TRUE(SunPathIsAll(7.0));
    EXPECT_TRUE(SentJobs().empty());
    EXPECT_TRUE(form1_->printer().device().pageLayout().isEquivalentTo(before));
}

// A refused input is said before the print dialog opens: no dialog, nothing
// computed or printed, and the input the message is about has the focus with
// its text selected. One case for each kind of refusal and for the boxes of
// both group boxes.
TEST_F(PrintTest, ARefusedInputOpensNoDialogAndThenHasTheFocus) {
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
    const struct {
        const char* name;
        QLineEdit* (*edit)(TForm1&);
        const char* typed;
        const char* message;
    } cases[] = {
        {"letters in the latitude", [](TForm1& f) { return f.Edit1; }, "abc",
         "'abc' is not a valid floating point value."},
        {"an empty latitude", [](TForm1& f) { return f.Edit1; }, "",
         "'' is not a valid floating point value."},
        {"a minus sign", [](TForm1& f) { return f.Edit1; }, "-48.867",
         "Type the latitude without a minus sign and choose South from the list."},
        {"an elevation in feet gone wrong", [](TForm1& f) { return f.Edit3; }, "1e30",
         "The elevation must be between -500 and 9000 meters."},
        {"a year far away", [](TForm1& f) { return f.ComboBox2->lineEdit(); }, "10000000",
         "The year must be a whole number from 1 to 9999."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterParis(*form1_);
        QLineEdit* edit = c.edit(*form1_);
        edit->setText(QString::fromUtf8(c.typed));
        FillSunPath(7.0);
        reports_.texts.clear();
        PrintDialogCounter dialogs(*form1_, /*accept=*/true);
        form1_->Button1->setFocus();
        form1_->Button1->click();
        EXPECT_EQ(dialogs.shown, 0);
        EXPECT_EQ(reports_.texts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(SunPathIsAll(7.0));
        EXPECT_TRUE(SentJobs().empty());
        EXPECT_TRUE(WaitFor([&] { return edit->hasFocus(); }));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.typed));
    }
    // Corrected, the same button prints through its dialog.
    EnterParis(*form1_);
    reports_.texts.clear();
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    EXPECT_EQ(SentJobs().size(), 1u);
}

TEST_F(PrintTest, TwoPrintsInARowKeepThePrinterAndLandscape) {
    EnterParis(*form1_);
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
    EXPECT_EQ(WaitForPrintedPdfs(2), std::vector<int>({1, 1}));
}

TEST_F(PrintTest, ADrawingThatFailsPrintsNothing) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    int drawings = 0;
    EXPECT_THROW(testing::SundialModelProbe::PrintActionOf(model_).Run(
                     form1_->printer(), [] {}, [] {},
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
    form1_->Button1->click();
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    const auto jobs = SentJobs();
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
        try {
            testing::SundialModelProbe::PrintActionOf(model_).Run(
                form1_->printer(), [] {}, [] {}, [](Canvas&, int, int, int) {});
        } catch (const HoroluxError& error) {
            nested = QString::fromUtf8(error.what());
        }
        form1_->Button1->click(); // the same through the button: reported
    };
    testing::SundialModelProbe::PrintActionOf(model_).Run(
        form1_->printer(), [] {}, [] {}, drawWithSecondPrint);
    EXPECT_EQ(dialogs.shown, 3);
    EXPECT_EQ(nested, "Printing in progress");
    EXPECT_EQ(reports_.texts, QStringList{"Printing in progress."});
    EXPECT_EQ(SentJobs().size(), 1u); // the outer one, no more
}

// The four line classes are 4, 3, 2 and 1 printer dots wide, and the scale
// bar ScaleBarPenMm in whole dots: in points, at the resolution the page is
// laid out at, 72 / resolution points a dot.
std::set<double> DesignedWidthsAt(int resolution) {
    const auto points = [resolution](double dots) {
        return std::round(dots * 72.0 / resolution * 1000.0) / 1000.0;
    };
    std::set<double> widths;
    for (int dots = 1; dots <= 4; ++dots)
        widths.insert(points(dots));
    widths.insert(points(std::max(1.0, std::round(ScaleBarPenMm * resolution / 25.4))));
    return widths;
}

// The dialog's entry for a PDF file instead of a printer.
QString PrintToFileEntry() {
    return QPrintDialog::tr("Print to File (PDF)");
}

// Runs one of CUPS's command-line tools on the test's scheduler.
void Admin(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    ASSERT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    ASSERT_EQ(process.exitCode(), 0)
        << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
}

// The stick a text states: "Stand a stick 33 mm tall ..." gives 33; 0 for none.
int StatedStick(const QString& text) {
    return QRegularExpression(R"(Stand a stick (\d+) mm)").match(text).captured(1).toInt();
}

// The preview lays out the page Print prints on, not the locale's paper: with
// the queue's paper A4 and then Letter (one of them not the locale's; the
// test runs again under a Letter locale), the stick the preview states is the
// one the printed page states, and the preview's page is the queue's paper in
// landscape. Singapore and Quito were seen stating 48 and 39 mm on a Letter
// preview while an A4 printer printed 50 and 42.
TEST_F(PrintTest, ThePreviewStatesTheStickThePrintedPageStates) {
    const struct Place {
        const char *latitude, *longitude;
        int latitudeHemisphere, longitudeHemisphere;
    } places[] = {{"1.29", "103.85", 0, 0}, {"0.18", "78.47", 1, 1}, {"48.867", "2.333", 0, 0}};
    const struct Queue {
        const char* pageSize;
        const Paper& paper;
    } queues[] = {{"A4", A4Paper}, {"Letter", LetterPaper}};
    // The run under a US locale does guess Letter.
    if (qEnvironmentVariable("LC_MEASUREMENT").startsWith("en_US")) {
        EXPECT_EQ(LocalePaper(), PaperKind::Letter);
    }
    int otherThanTheLocales = 0;
    for (const Queue& queue : queues) {
        SCOPED_TRACE(queue.pageSize);
        Admin("lpadmin", {"-p", "PDF", "-o", QStringLiteral("PageSize=%1").arg(queue.pageSize)});
        otherThanTheLocales += queue.paper.kind != LocalePaper();
        for (const Place& place : places) {
            SCOPED_TRACE(place.latitude);
            EnterParis(*form1_);
            form1_->Edit1->setText(QString::fromUtf8(place.latitude));
            form1_->Edit2->setText(QString::fromUtf8(place.longitude));
            form1_->ComboBox6->setCurrentIndex(place.latitudeHemisphere);
            form1_->ComboBox7->setCurrentIndex(place.longitudeHemisphere);
            int previewed = 0;
            PrintedPage page;
            WhenPreviewShown([&] {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(form2_.get()));
                QCoreApplication::processEvents();
                page = form2_->Page();
                const QSize size = form2_->Image1->size();
                QImage scratch(size, QImage::Format_RGB32);
                QPainter painter(&scratch);
                QtCanvas canvas(painter, ScreenVerticalResolution());
                const SheetLayout layout = LayOutSheet(
                    canvas, size.width(), size.height(), ScreenHorizontalResolution(),
                    *SundialModelProbe::Day(model_), SundialModelProbe::SheetTexts(model_),
                    StickRequest{std::nullopt, page});
                previewed = layout.tips.stickMm;
                form2_->Button2->click();
            });
            form1_->Button3->click();
            // The queue's paper, landscape, less at most a centimetre a side.
            const double widthMm = page.width * 25.4 / page.resolution;
            const double heightMm = page.height * 25.4 / page.resolution;
            EXPECT_LE(widthMm, queue.paper.widthMm + 0.5);
            EXPECT_GE(widthMm, queue.paper.widthMm - 20.0);
            EXPECT_LE(heightMm, queue.paper.heightMm + 0.5);
            EXPECT_GE(heightMm, queue.paper.heightMm - 20.0);

            const size_t sent = SentJobs().size();
            PrintDialogCounter dialogs(*form1_, /*accept=*/true);
            form1_->Button1->click();
            ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
            const auto jobs = SentJobs();
            ASSERT_EQ(jobs.size(), sent + 1);
            EXPECT_NEAR(jobs.back().pageSize.width(), queue.paper.widthMm / 25.4 * 72.0, 1.0);
            const int printed = StatedStick(jobs.back().text);
            EXPECT_GT(printed, 0) << jobs.back().text.toStdString();
            EXPECT_EQ(previewed, printed);
        }
    }
    EXPECT_EQ(otherThanTheLocales, 1);
    Admin("lpadmin", {"-p", "PDF", "-o", "PageSize=A4"});
}

// The page is laid out at the queue's own resolution: the CUPS-PDF queue
// prints at 300 dpi unless set otherwise, so the lines in the job are 0.96,
// 0.72, 0.48 and 0.24 points wide; the same queue switched to 600 dpi gives
// half those widths.
TEST_F(PrintTest, ThePageFollowsTheQueuesResolution) {
    EnterParis(*form1_);
    struct Case {
        QString queueResolution; // as set on the queue, empty: as installed
        int dpi;
        std::set<double> points;
    };
    const Case cases[] = {
        {QString(), 300, {0.24, 0.48, 0.72, 0.96}},
        {"600dpi", 600, {0.12, 0.24, 0.36, 0.48, 0.84}},
        {"300dpi", 300, {0.24, 0.48, 0.72, 0.96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        if (!c.queueResolution.isEmpty())
            Admin("lpadmin", {"-p", "PDF", "-o", "Resolution=" + c.queueResolution});
        const size_t sent = SentJobs().size();
        PrintDialogCounter dialogs(*form1_, /*accept=*/true);
        form1_->Button1->click();
        ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
        EXPECT_EQ(form1_->printer().device().resolution(), c.dpi);
        const auto jobs = SentJobs();
        ASSERT_EQ(jobs.size(), sent + 1);
        ExpectOneLandscapeDialPage(jobs.back());
        EXPECT_EQ(PageLineWidthsInPoints(jobs.back().file), c.points);
        EXPECT_EQ(c.points, DesignedWidthsAt(c.dpi));
    }
}

// A queue that states no resolution of its own (a raw queue, with no PPD)
// gets pages laid out at 600 dpi.
TEST_F(PrintTest, AQueueWithoutAResolutionGets600Dpi) {
    const QString device = Output("lpstat", {"-v", "PDF"}).section(": ", 1).trimmed();
    ASSERT_FALSE(device.isEmpty());
    Admin("lpadmin", {"-p", "Plain", "-E", "-v", device, "-m", "raw"});
    EnterParis(*form1_);
    {
        PrintDialogCounter dialogs(*form1_, /*accept=*/true);
        dialogs.onShow = [](QPrintDialog& dialog) {
            // The user picks the queue in the dialog's list of printers.
            QComboBox* printers = dialog.findChild<QComboBox*>("printers");
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->findText("Plain"));
            ASSERT_GE(printers->currentIndex(), 0);
        };
        form1_->Button1->click();
    }
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    EXPECT_EQ(form1_->printer().device().printerName(), "Plain");
    EXPECT_EQ(form1_->printer().device().resolution(), 600);
    const auto jobs = SentJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(PageLineWidthsInPoints(jobs.front().file), DesignedWidthsAt(600));
    Admin("lpadmin", {"-x", "Plain"}); // its jobs go with it
}

// The dialog offers no options: one page, always whole. No selection, no
// current page, no collation; a PDF file besides the printers (the dialog
// hook checks that printing to a file is its one option).
TEST_F(PrintTest, TheDialogOffersNoOptions) {
    EnterParis(*form1_);
    PrintDialogCounter dialogs(*form1_, /*accept=*/false);
    QStringList printers;
    QStringList offered;
    dialogs.onShow = [&](QPrintDialog& dialog) {
        // Looked at once it is up, before it is answered.
        QTimer::singleShot(0, &dialog, [&] {
            if (const QComboBox* list = dialog.findChild<QComboBox*>("printers"))
                for (int i = 0; i < list->count(); ++i)
                    if (!list->itemText(i).isEmpty()) // not the separator
                        printers << list->itemText(i);
            for (const char* name : {"printSelection", "printCurrentPage", "collate"}) {
                const QWidget* choice = dialog.findChild<QWidget*>(name);
                if (choice && !choice->isHidden())
                    offered << name;
            }
        });
    };
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(printers, (QStringList{"PDF", PrintToFileEntry()}));
    EXPECT_TRUE(offered.isEmpty()) << offered.join(", ").toStdString();
    EXPECT_TRUE(SentJobs().empty());
}

void ChooseAFileNow(QPrintDialog& dialog, const QString& file) {
    QComboBox* printers = dialog.findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->findText(PrintToFileEntry()));
    ASSERT_GE(printers->currentIndex(), 0);
    QLineEdit* name = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isEnabled());
    name->setText(file);
}

// The user chooses "Print to File (PDF)" in the dialog and types the file's
// name, as one without a printer does: once the dialog is up, before it is
// answered.
void ChooseAFile(QPrintDialog& dialog, const QString& file) {
    QTimer::singleShot(0, &dialog, [&dialog, file] { ChooseAFileNow(dialog, file); });
}

QStringList Entries(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A PDF file is one landscape page laid out as for a 300 dpi printer, with
// text that can be read back; nothing goes to the printing system.
TEST_F(PrintTest, PrintToFileWritesOneLandscapePageWithRealText) {
    EnterParis(*form1_);
    QTemporaryDir folder;
    const QString file = folder.filePath("paris.pdf");
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    dialogs.onShow = [&](QPrintDialog& dialog) { ChooseAFile(dialog, file); };
    form1_->Button1->click();
    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    EXPECT_TRUE(SentJobs().empty());
    EXPECT_EQ(Entries(folder), QStringList{"paris.pdf"});

    const QString info = Output("pdfinfo", {file});
    EXPECT_EQ(PageCount(info), 1);
    const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "not landscape";
    const QString text = Output("pdftotext", {file, "-"});
    EXPECT_TRUE(text.contains(ValidityLine)) << text.toStdString();
    EXPECT_EQ(PageLineWidthsInPoints(file), DesignedWidthsAt(300));
    EXPECT_GT(InkShare(file), 0.002);
}

// A drawing that fails on the way into a file leaves neither the file nor a
// temporary one.
TEST_F(PrintTest, ADrawingThatFailsLeavesNoFile) {
    EnterParis(*form1_);
    QTemporaryDir folder;
    PrintDialogCounter dialogs(*form1_, /*accept=*/true);
    dialogs.onShow = [&](QPrintDialog& dialog) { ChooseAFile(dialog, folder.filePath("a.pdf")); };
    int drawings = 0;
    EXPECT_THROW(testing::SundialModelProbe::PrintActionOf(model_).Run(
                     form1_->printer(), [] {}, [] {},
                     [&](Canvas& canvas, int width, int height, int) {
                         ++drawings;
                         canvas.SetBrushColor(Black);
                         canvas.FillRect(0, 0, width / 2, height / 2);
                         RaiseFloatFault(FloatFault::Overflow);
                     }),
                 FloatError);
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(Entries(folder).isEmpty()) << Entries(folder).join(", ").toStdString();
    EXPECT_TRUE(SentJobs().empty());
}

// A file that cannot be written (here a folder stands where it should go, as
// a full disk would fail too, at the end): one message, and neither the file
// nor a temporary one is left.
TEST_F(PrintTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    EnterParis(*form1_);
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.pdf"));
    const QString file = folder.filePath("taken.pdf");
    for (const QString& target : {file, folder.filePath("missing/paris.pdf")}) {
        SCOPED_TRACE(target.toStdString());
        reports_.texts.clear();
        // Chosen in the dialog, and made unwritable once it is accepted.
        PrintDialogCounter dialogs(*form1_, /*accept=*/true,
                                   [&](QPrinter& printer) { printer.setOutputFileName(target); });
        dialogs.onShow = [&](QPrintDialog& dialog) {
            ChooseAFile(dialog, folder.filePath("paris.pdf"));
        };
        form1_->Button1->click();
        ASSERT_EQ(reports_.texts.size(), 1);
        EXPECT_TRUE(reports_.texts.front().startsWith("Cannot write '" + target + "': "))
            << reports_.texts.front().toStdString();
        EXPECT_EQ(Entries(folder), QStringList{"taken.pdf"});
        EXPECT_TRUE(QDir(file).isEmpty());
        EXPECT_TRUE(SentJobs().empty());
    }
}

} // namespace
} // namespace horolux::testing
