// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error report of the Qt front end: a modal message box with the error
// icon and an OK button, captioned with the application's title. Its words
// come from program/window/error_report_text.h.
//
// No exception may cross Qt's event loop: signals reach handlers through
// ExceptionSafeConnect, and the windows' event overrides run through
// RunReported or RunReportedLater (exception_safe_connect.h).
#pragma once

#include <QString>
#include <functional>

namespace horolux {

// The running program's title, from its executable's file name.
QString ApplicationTitle();

// Receives the caption (the application title) and the whole text of each
// report. The default shows a modal QMessageBox; tests install a recorder.
using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;
void SetErrorReporter(ErrorReporter reporter); // an empty reporter restores the default

// Reports the exception currently being handled.
void ReportCurrentException() noexcept;

// The same, but shown once control is back in the event loop: for paint
// handlers, where a modal message box would paint and spin an event loop in
// the middle of a paint. A failing paint fails again at every repaint: one
// report waiting for the user is enough.
void ReportCurrentExceptionLater() noexcept;

} // namespace horolux
