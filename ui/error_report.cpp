#include "error_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace horolux {
namespace {

void ShowMessageBox(const QString& caption, const QString& text) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

ErrorReporter& CurrentReporter() {
    static ErrorReporter reporter;
    return reporter;
}

QString CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void Report(const QString& message) {
    const QString caption = ApplicationTitle();
    const QString text = ErrorReportText(message);
    if (const ErrorReporter& reporter = CurrentReporter())
        reporter(caption, text);
    else
        ShowMessageBox(caption, text);
}

} // namespace

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString ApplicationTitleFromPath(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size()
                                                     : name.indexOf(QLatin1Char('.')));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

void SetErrorReporter(ErrorReporter reporter) {
    CurrentReporter() = std::move(reporter);
}

void ReportCurrentException() noexcept {
    try {
        Report(CurrentExceptionMessage());
    } catch (...) {
        // The report itself failed (out of memory, most likely); the event
        // loop must still not see an exception.
        std::fputs("Horolux: an error could not be reported\n", stderr);
    }
}

void ReportCurrentExceptionLater() noexcept {
    try {
        const QString message = CurrentExceptionMessage();
        // A failing paint fails again at every repaint; one report waiting
        // for the user is enough.
        static bool pending = false;
        if (pending)
            return;
        if (!QCoreApplication::instance()) {
            Report(message);
            return;
        }
        pending = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [message] {
            try {
                Report(message);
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
