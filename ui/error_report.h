// The error report: what the user sees when an action fails.
//
// No exception may cross Qt's event loop, so every event handler runs through
// RunReported, which shows any error in a message box (error icon, OK button,
// captioned with the application title) and lets the program go on.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include <QString>

namespace horolux {

// The message as shown: a full stop is appended when its last character comes
// after "." in character order ("... value'" stays, "...value" gets one).
QString ErrorReportText(const QString& message);

// The title of the application as derived from its executable's path: the
// file name up to its first full stop, first character kept, the rest in lower
// case ("/usr/bin/HOROLUX.bin" gives "Horolux").
QString ApplicationTitleFromPath(const QString& executablePath);

// The running program's title (from QCoreApplication::applicationFilePath()).
QString ApplicationTitle();

// Receives the caption (the application title) and the text of each report.
// The default shows a modal QMessageBox; tests install a recorder instead.
using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;
void SetErrorReporter(ErrorReporter reporter); // an empty reporter restores the default

// Reports the exception currently being handled.
void ReportCurrentException() noexcept;

// The same, but shown once control is back in the event loop: for paint
// handlers, where a modal message box would paint and spin an event loop in
// the middle of a paint.
void ReportCurrentExceptionLater() noexcept;

template <class Handler> void RunReported(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentException();
    }
}

template <class Handler> void RunReportedLater(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentExceptionLater();
    }
}

} // namespace horolux
