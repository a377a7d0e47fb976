// The print action on a real printer: the CUPS-PDF queue that
// scripts/with-cups-pdf sets up as the default, whose pages arrive as PDF
// files in $HOROLUX_PDF_OUT. What Qt hands to CUPS is kept in the scheduler's
// spool folder ($HOROLUX_CUPS_ROOT/spool), one data file per job.
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <optional>

#include "core/float_checks.h"
#include "print_dialog_counter.h"
#include "windows_fixture.h"

namespace horolux::testing {
namespace {

const char* const ValidityLine =
    "Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006";

// What the program writes, or nothing when it fails.
std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Output(const QString& program, const QStringList& arguments) {
    return Run(program, arguments).value_or(QString());
}

QSet<QString> Files(const QString& folder, const QString& pattern) {
    QSet<QString> files;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files))
        files.insert(QDir(folder).filePath(name));
    return files;
}

// The queue's PDF comes from Ghostscript, which re-encodes the fonts so that
// pdftotext cannot read them back; the text is read from what Qt handed to
// CUPS (kept in the spool folder), and the queue's pages are counted and
// looked at for ink.
struct SentJob {
    QString file;
    int pages = 0;
    QSizeF pageSize; // points
    QString text;
};

int PageCount(const QString& info) {
    return QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
}

// The share of dark pixels on the first page, rendered coarsely.
double InkShare(const QString& pdf) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    if (!Run("pdftoppm", {"-r", "20", "-gray", "-singlefile", pdf, prefix}))
        return 0;
    const QImage page(prefix + ".pgm");
    if (page.isNull())
        return 0;
    qint64 dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 160;
    return double(dark) / (double(page.width()) * page.height());
}

class PrintTest : public WindowsTest {
protected:
    void SetUp() override {
        out_ = qEnvironmentVariable("HOROLUX_PDF_OUT");
        spool_ = qEnvironmentVariable("HOROLUX_CUPS_ROOT") + "/spool";
        ASSERT_FALSE(out_.isEmpty())
            << "HOROLUX_PDF_OUT is not set: run the tests through scripts/with-cups-pdf";
        ASSERT_TRUE(QDir(spool_).exists())
            << "HOROLUX_CUPS_ROOT is not set: run the tests through scripts/with-cups-pdf";
        ASSERT_FALSE(QPrinterInfo::defaultPrinter().isNull()) << "no default printer";
        WindowsTest::SetUp();
        pdfsBefore_ = Files(out_, "*.pdf");
        jobsBefore_ = Files(spool_, "d*");
    }

    // The jobs Qt has handed to CUPS since the test began, oldest first.
    std::vector<SentJob> SentJobs() const {
        QStringList files = (Files(spool_, "d*") - jobsBefore_).values();
        files.sort();
        std::vector<SentJob> jobs;
        for (const QString& file : files) {
            const QString info = Output("pdfinfo", {file});
            const auto size =
                QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
            jobs.push_back({file, PageCount(info),
                            QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()),
                            Output("pdftotext", {file, "-"})});
        }
        return jobs;
    }

    // The queue's output since the test began: waits until that many PDF
    // files are there in full, and gives their page counts.
    std::vector<int> WaitForPrintedPdfs(int expected) {
        std::vector<int> pageCounts;
        WaitFor(
            [&] {
                pageCounts.clear();
                for (const QString& pdf : Files(out_, "*.pdf") - pdfsBefore_) {
                    const QString info = Output("pdfinfo", {pdf});
                    if (info.isEmpty())
                        return false; // still being written
                    pageCounts.push_back(PageCount(info));
                    EXPECT_GT(InkShare(pdf), 0.002) << "blank page " << pdf.toStdString();
                }
                return static_cast<int>(pageCounts.size()) >= expected;
            },
            30000);
        return pageCounts;
    }

    static void ExpectOneLandscapeDialPage(const SentJob& job) {
        SCOPED_TRACE(job.file.toStdString());
        EXPECT_EQ(job.pages, 1);
        EXPECT_GT(job.pageSize.width(), job.pageSize.height()) << "not landscape";
        EXPECT_TRUE(job.text.contains(ValidityLine)) << job.text.toStdString();
        EXPECT_TRUE(job.text.contains("12:00")) << job.text.toStdString();
        EXPECT_TRUE(job.text.contains("North")) << job.text.toStdString();
    }

    QString out_, spool_;
    QSet<QString> pdfsBefore_, jobsBefore_;
};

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
    bool stillOpen = false;
    WhenPreviewShown([&] {
        Form2->Button1->click();
        QCoreApplication::processEvents();
        stillOpen = Form2->isVisible();
        Form2->Button2->click();
    });
    Form1->Button3->click();
    EXPECT_TRUE(stillOpen);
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
