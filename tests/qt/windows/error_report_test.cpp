// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error report as Qt shows it: the caption, the message box, reports
// after a paint, and that no error leaves a handler connected through
// ExceptionSafeConnect. Its words are the program layer's, tested there.
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include <QFileInfo>

#include "core/error.h"
#include "program/window/error_report_text.h"
#include "qt/exception_safe_connect.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

TEST(ApplicationTitle, IsTheExecutablesFileNameUpToItsFirstFullStop) {
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(ApplicationTitle().toStdString(),
              ApplicationTitleFromFileName(fileName.toStdString()));
    EXPECT_FALSE(ApplicationTitle().isEmpty());
}

// A sender with a signal of one argument, as clicked(bool) has.
class Sender : public QObject {
    Q_OBJECT
signals:
    void fired(bool checked);
};

class Handlers : public QObject {
public:
    void Fail() { throw HoroluxError("There is no default printer currently selected"); }
    void FailPlainly() { throw std::runtime_error("plain"); }
    void FailOddly() { throw 42; }
    void Run() { ++runs; }
    void Take(bool checked) { taken = checked; }
    int runs = 0;
    bool taken = false;
};

TEST(ExceptionSafeConnect, ReportsWhatEscapesAHandlerAndGoesOn) {
    ReportRecorder reports;
    Sender sender;
    Handlers handlers;
    for (auto handler :
         {&Handlers::Fail, &Handlers::FailPlainly, &Handlers::FailOddly, &Handlers::Run})
        ExceptionSafeConnect(&sender, &Sender::fired, &handlers, handler);
    ExceptionSafeConnect(&sender, &Sender::fired, &handlers, &Handlers::Take);
    emit sender.fired(true);
    // Every handler ran, in the order connected, whatever the ones before did.
    EXPECT_EQ(handlers.runs, 1);
    EXPECT_TRUE(handlers.taken);
    ASSERT_EQ(reports.texts.size(), 3);
    EXPECT_EQ(reports.texts[0], "There is no default printer currently selected.");
    EXPECT_EQ(reports.texts[1], "plain.");
    EXPECT_EQ(reports.texts[2], "Unknown error.");
    for (const QString& caption : reports.captions)
        EXPECT_EQ(caption, ApplicationTitle());
}

TEST(ReportCurrentExceptionLater, ReportsOnceBackInTheEventLoop) {
    ReportRecorder reports;
    for (int i = 0; i < 2; ++i) {
        try {
            throw HoroluxError("Drawing failed");
        } catch (...) {
            ReportCurrentExceptionLater(); // the second, still waiting: dropped
        }
    }
    EXPECT_TRUE(reports.texts.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.texts, QStringList{"Drawing failed."});
}

TEST(DefaultReport, IsACriticalMessageBoxWithOkCaptionedWithTheTitle) {
    SetErrorReporter({});
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowTitle(), ApplicationTitle());
        EXPECT_EQ(box->text(), "'abc' is not a valid floating point value.");
        box->button(QMessageBox::Ok)->click();
    });
    try {
        throw HoroluxError("'abc' is not a valid floating point value");
    } catch (...) {
        ReportCurrentException();
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace horolux::testing

#include "error_report_test.moc"
