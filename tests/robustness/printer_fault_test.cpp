// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A failing printer, made to fail for real on the CUPS scheduler: its queue
// stopped or refusing jobs, the scheduler killed once the print dialog has
// been accepted, the printer deleted between two prints or while its dialog
// is up. Each case either gives one clear message through the error report
// or, where CUPS takes the job and holds it, prints it whole once the queue
// runs again; none prints a half page, none changes the inputs or the sun-path table,
// and the next print after the repair works.
//
// Every case runs under a scheduler of its own (see CMakeLists.txt), so it may
// break that one as it likes.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>

#include "tests/support/print_dialog_counter.h"
#include "tests/support/print_queue.h"
#include "tests/support/sundial_model_probe.h"

namespace horolux::testing {
namespace {

const char* const QueueName = "PDF";

// The texts of the ten inputs, in the order the computation reads them.
QStringList InputTexts(const TForm1& form) {
    return {form.Edit2->text(),
            form.Edit1->text(),
            form.Edit3->text(),
            form.ComboBox1->currentText(),
            form.ComboBox2->currentText(),
            form.ComboBox3->currentText(),
            form.ComboBox7->currentText(),
            form.ComboBox6->currentText(),
            form.ComboBox4->currentText(),
            form.ComboBox5->currentText()};
}

// Runs one of CUPS's command-line tools on the test's scheduler.
void Admin(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    ASSERT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    ASSERT_EQ(process.exitCode(), 0)
        << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
}

class PrinterFaultTest : public PrintQueueTest {
protected:
    void SetUp() override {
        PrintQueueTest::SetUp();
        if (HasFatalFailure())
            return;
        root_ = qEnvironmentVariable("HOROLUX_CUPS_ROOT");
        EnterParis(*form1_);
        // A preview first, as a user would: the table then holds Paris.
        WhenPreviewShown([this] { form2_->Button2->click(); });
        form1_->Button3->click();
        ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
        inputs_ = InputTexts(*form1_);
        sunPath_ = testing::SundialModelProbe::SunPath(model_);
    }

    void TearDown() override {
        if (restartedScheduler_) {
            restartedScheduler_->terminate();
            restartedScheduler_->waitForFinished(10000);
        }
        PrintQueueTest::TearDown();
    }

    // Prints through the main window's button with the dialog accepted;
    // afterAccept runs once the user has accepted it.
    void Print(std::function<void(QPrinter&)> afterAccept = {}) {
        PrintDialogCounter dialogs(*form1_, /*accept=*/true, std::move(afterAccept));
        form1_->Button1->click();
        dialogsShown_ += dialogs.shown;
    }

    void ExpectInputsAndSunPathAsTheyWere() const {
        EXPECT_EQ(InputTexts(*form1_), inputs_);
        EXPECT_TRUE(testing::SundialModelProbe::SunPath(model_) == sunPath_) << "the table changed";
    }

    // Nothing came out of the queue: waits a little, as the queue takes a
    // moment to turn a job into a PDF.
    void ExpectNothingPrintedYet() {
        QTest::qWait(2000);
        EXPECT_TRUE((Files(out_, "*.pdf") - pdfsBefore_).isEmpty()) << "a page came out";
    }

    // The scheduler this test runs under, found by its configuration file.
    qint64 SchedulerPid() const {
        const QString config = root_ + "/etc/cupsd.conf";
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number)
                continue;
            QFile cmdline("/proc/" + entry + "/cmdline");
            if (!cmdline.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> arguments = cmdline.readAll().split('\0');
            if (!arguments.isEmpty() && arguments.first().endsWith("cupsd") &&
                arguments.contains(config.toLocal8Bit()))
                return pid;
        }
        return 0;
    }

    static bool SchedulerAnswers() {
        return Output("lpstat", {"-r"}).contains("scheduler is running");
    }

    void StopScheduler() {
        const qint64 pid = SchedulerPid();
        ASSERT_NE(pid, 0) << "no scheduler runs with " << root_.toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        ASSERT_TRUE(WaitFor([] { return !SchedulerAnswers(); }, 10000))
            << "the scheduler still answers";
    }

    // The same scheduler again, as the test script started it. It is this
    // process's child and ends with it, whatever way the test ends.
    void RestartScheduler() {
        restartedScheduler_ = std::make_unique<QProcess>();
        restartedScheduler_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        restartedScheduler_->start("/usr/sbin/cupsd", {"-f", "-c", root_ + "/etc/cupsd.conf", "-s",
                                                       root_ + "/etc/cups-files.conf"});
        ASSERT_TRUE(restartedScheduler_->waitForStarted(10000));
        ASSERT_TRUE(WaitFor(SchedulerAnswers, 10000)) << "the scheduler did not come back";
    }

    // After the repair: one more print, and it comes out whole.
    void ExpectTheNextPrintWorks(int printedBefore) {
        const size_t sentBefore = SentJobs().size();
        const QStringList reportsBefore = reports_.texts;
        Print();
        EXPECT_EQ(reports_.texts, reportsBefore) << "the print after the repair failed";
        const auto jobs = SentJobs();
        ASSERT_EQ(jobs.size(), sentBefore + 1);
        ExpectOneLandscapeDialPage(jobs.back());
        EXPECT_EQ(WaitForPrintedPdfs(printedBefore + 1),
                  std::vector<int>(static_cast<size_t>(printedBefore) + 1, 1));
    }

    QString root_;
    QStringList inputs_;
    SunPathTable sunPath_{};
    int dialogsShown_ = 0;
    std::unique_ptr<QProcess> restartedScheduler_;
};

// A stopped queue (cupsdisable) still takes jobs and holds them, as a paused
// printer does: the print action ends without a message, the whole page waits
// in the queue and comes out once the queue is started again.
TEST_F(PrinterFaultTest, QueueDisabledHoldsTheJobUntilEnabled) {
    Admin("cupsdisable", {QueueName});
    Print();
    EXPECT_EQ(dialogsShown_, 1);
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    ExpectInputsAndSunPathAsTheyWere();
    const auto held = SentJobs();
    ASSERT_EQ(held.size(), 1u);
    ExpectOneLandscapeDialPage(held.front());
    EXPECT_FALSE(Output("lpstat", {"-o", QueueName}).isEmpty()) << "the job is not held";
    ExpectNothingPrintedYet();

    Admin("cupsenable", {QueueName});
    EXPECT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1});
    ExpectTheNextPrintWorks(1);
}

// A queue that refuses jobs (cupsreject): CUPS turns the job down when the
// page is handed over, and the message says so with the queue's reason (the
// administrator's, or CUPS's own "Rejecting Jobs") rather than blaming the
// printer.
TEST_F(PrinterFaultTest, QueueRejectingJobsIsReported) {
    struct Case {
        QStringList rejectArguments;
        QString message;
    };
    const Case cases[] = {
        {{QueueName}, "The printer refused the job: Rejecting Jobs."},
        {{"-r", "Out of paper, back at noon", QueueName},
         "The printer refused the job: Out of paper, back at noon."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        reports_.texts.clear();
        Admin("cupsreject", c.rejectArguments);
        Print();
        EXPECT_EQ(reports_.texts, QStringList{c.message});
        ExpectInputsAndSunPathAsTheyWere();
        EXPECT_TRUE(SentJobs().empty());
        Admin("cupsaccept", {QueueName});
    }
    EXPECT_EQ(dialogsShown_, 2);
    ExpectNothingPrintedYet();
    ExpectTheNextPrintWorks(0);
}

// The scheduler cannot be reached when the user prints: the printers cannot
// be listed, which is not the same as there being none. The system's error
// is reported and no dialog is shown; once the scheduler is back, printing
// works.
TEST_F(PrinterFaultTest, SchedulerStoppedBeforePrintingIsReported) {
    StopScheduler();
    Print();
    EXPECT_EQ(dialogsShown_, 0);
    EXPECT_EQ(reports_.texts,
              QStringList{"Printing system error 1282: server-error-service-unavailable."});
    ExpectInputsAndSunPathAsTheyWere();

    RestartScheduler();
    ExpectTheNextPrintWorks(0);
}

// The scheduler goes away after the user has accepted the dialog and before
// the job begins.
TEST_F(PrinterFaultTest, SchedulerStoppedAfterTheDialogIsReported) {
    Print([this](QPrinter&) { StopScheduler(); });
    EXPECT_EQ(dialogsShown_, 1);
    EXPECT_EQ(reports_.texts, QStringList{"Printer selected is not valid."});
    ExpectInputsAndSunPathAsTheyWere();
    EXPECT_TRUE(SentJobs().empty());

    RestartScheduler();
    ExpectNothingPrintedYet();
    ExpectTheNextPrintWorks(0);
}

// The printer (the only one, the default) is deleted after a first print:
// the second finds no default printer and says so before any dialog; once
// the printer is set up again, as the test script does, printing works.
TEST_F(PrinterFaultTest, DefaultPrinterRemovedBetweenTwoPrintsIsReported) {
    Print();
    ASSERT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    ASSERT_EQ(WaitForPrintedPdfs(1), std::vector<int>{1});
    const QString device = Output("lpstat", {"-v", QueueName}).section(": ", 1).trimmed();
    ASSERT_FALSE(device.isEmpty());

    Admin("lpadmin", {"-x", QueueName});
    const size_t sent = SentJobs().size(); // the printer's old jobs may go with it
    Print();
    EXPECT_EQ(dialogsShown_, 1); // the first print's only
    EXPECT_EQ(reports_.texts, QStringList{"There is no default printer currently selected."});
    ExpectInputsAndSunPathAsTheyWere();
    EXPECT_EQ(SentJobs().size(), sent);

    Admin("lpadmin",
          {"-p", QueueName, "-E", "-v", device, "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"});
    Admin("lpadmin", {"-d", QueueName});
    ExpectTheNextPrintWorks(1);
}

// The printer is deleted while its dialog is up: the dialog is accepted for
// a printer that no longer exists, and handing over the page fails.
TEST_F(PrinterFaultTest, PrinterRemovedAfterTheDialogIsReported) {
    const QString device = Output("lpstat", {"-v", QueueName}).section(": ", 1).trimmed();
    ASSERT_FALSE(device.isEmpty());
    Print([](QPrinter&) { Admin("lpadmin", {"-x", QueueName}); });
    EXPECT_EQ(dialogsShown_, 1);
    EXPECT_EQ(reports_.texts, QStringList{"Printer selected is not valid."});
    ExpectInputsAndSunPathAsTheyWere();
    EXPECT_TRUE(SentJobs().empty());

    Admin("lpadmin",
          {"-p", QueueName, "-E", "-v", device, "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"});
    Admin("lpadmin", {"-d", QueueName});
    ExpectNothingPrintedYet();
    ExpectTheNextPrintWorks(0);
}

} // namespace
} // namespace horolux::testing
