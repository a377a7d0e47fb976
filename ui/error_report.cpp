#include "error_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace horolux {
namespace {

// A message box lays out all of its text before it appears: a message that
// quotes a pasted megabyte would keep the program busy for many seconds, for
// a box nobody could read. Past this length the middle is left out.
constexpr qsizetype MaxShownCharacters = 1000;

QString ShownText(const QString& text) {
    if (text.size() <= MaxShownCharacters)
        return text;
    qsizetype head = MaxShownCharacters / 2;
    qsizetype tail = MaxShownCharacters / 2;
    if (text.at(head - 1).isHighSurrogate())
        --head; // keep a character's two halves together
    if (text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

void ShowMessageBox(const QString& caption, const QString& text) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, caption, ShownText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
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
