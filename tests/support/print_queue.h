// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real printer of the printing tests: the CUPS-PDF queue that
// scripts/with-cups-pdf sets up as the default, whose pages arrive as PDF
// files in $HOROLUX_PDF_OUT. What Qt hands to CUPS is kept in the scheduler's
// spool folder ($HOROLUX_CUPS_ROOT/spool), one data file per job.
#pragma once

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "tests/support/windows_fixture.h"

namespace horolux::testing {

inline const char* const ValidityLine =
    "Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006";

// What the program writes, or nothing when it fails.
inline std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString Output(const QString& program, const QStringList& arguments) {
    return Run(program, arguments).value_or(QString());
}

inline QSet<QString> Files(const QString& folder, const QString& pattern) {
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

inline int PageCount(const QString& info) {
    return QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
}

// The share of dark pixels on the first page, rendered coarsely.
inline double InkShare(const QString& pdf) {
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

// The windows as start-up makes them, with the queue's output and spool
// watched from the start of each test.
class PrintQueueTest : public WindowsTest {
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
    std::vector<int> WaitForPrintedPdfs(int expected, int milliseconds = 30000) {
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
            milliseconds);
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

} // namespace horolux::testing
