// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/error_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "program/window/error_report_text.h"

namespace horolux {
namespace {

void ShowMessageBox(const QString& caption, const QString& text) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption,
                    QString::fromStdString(ShortenedForDisplay(text.toStdString())),
                    QMessageBox::Ok, QApplication::activeWindow());
    // Messages quote what the user typed. Left to guess, the box takes a text
    // with a tag in it for HTML, shows "<b>1</b>" as a bold 1, and loads any
    // file an <img> tag names (from /dev/zero it never stops).
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ErrorReporter& CurrentReporter() {
    static ErrorReporter reporter;
    return reporter;
}

void Report(const std::exception_ptr& error) {
    const QString caption = ApplicationTitle();
    const QString text = QString::fromStdString(ErrorReportText(ErrorMessage(error)));
    if (const ErrorReporter& reporter = CurrentReporter())
        reporter(caption, text);
    else
        ShowMessageBox(caption, text);
}

} // namespace

QString ApplicationTitle() {
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString::fromStdString(ApplicationTitleFromFileName(fileName.toStdString()));
}

void SetErrorReporter(ErrorReporter reporter) {
    CurrentReporter() = std::move(reporter);
}

void ReportCurrentException() noexcept {
    try {
        Report(std::current_exception());
    } catch (...) {
        // The report itself failed (out of memory, most likely); the event
        // loop must still not see an exception.
        std::fputs("Horolux: an error could not be reported\n", stderr);
    }
}

void ReportCurrentExceptionLater() noexcept {
    try {
        const std::exception_ptr error = std::current_exception();
        static bool pending = false;
        if (pending)
            return;
        if (!QCoreApplication::instance()) {
            Report(error);
            return;
        }
        pending = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [error] {
            try {
                Report(error);
            } catch (...) {
                std::fputs("Horolux: an error could not be reported\n", stderr);
            }
            pending = false;
        });
    } catch (...) {
        std::fputs("Horolux: an error could not be reported\n", stderr);
    }
}

} // namespace horolux
