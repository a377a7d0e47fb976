// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt front end's one way of handling an error at the event boundary: no
// exception crosses Qt's event loop. What escapes a handler is shown in the
// error report, then an optional after-report hook sees it (the main window
// gives the input to correct the focus there), and the program goes on
// waiting for the user. Handlers themselves stay plain: they throw the
// user's message and need no wrapper of their own.
#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "qt/error_report.h"

namespace horolux {

// Runs once the report of an error is closed.
using AfterReport = std::function<void(const std::exception_ptr& error)>;

// Runs work, reporting what escapes it, then handing it to afterReport.
template <typename Work>
void RunReported(Work&& work, const AfterReport& afterReport = {}) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        ReportCurrentException();
        if (afterReport) {
            try {
                afterReport(error);
            } catch (...) {
                // Pointing at the input is a courtesy; the report was shown.
            }
        }
    }
}

// The same for a paint handler: the report waits until control is back in
// the event loop, since a message box in the middle of a paint would paint
// and spin an event loop itself.
template <typename Work> void RunReportedLater(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentExceptionLater();
    }
}

// Runs a handler with the signal's arguments, or with none when it takes
// none, as a slot may: clicked(bool) runs Button1Click(). A function of its
// own rather than a branch inside the connection's lambda: Clang compiles
// both branches of an "if constexpr" in a lambda nested in a generic one.
template <typename Handler, typename Receiver, typename... Args>
void InvokeHandler(const Handler& handler, Receiver receiver, Args&&... args) {
    if constexpr (std::is_invocable_v<const Handler&, Receiver, Args...>)
        std::invoke(handler, receiver, std::forward<Args>(args)...);
    else
        std::invoke(handler, receiver);
}

template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ExceptionSafeConnect(Sender sender, Signal signal, Receiver receiver,
                                             Handler handler, AfterReport afterReport = {}) {
    return QObject::connect(
        sender, signal, receiver, [receiver, handler, afterReport](auto&&... args) {
            RunReported(
                [&] { InvokeHandler(handler, receiver, std::forward<decltype(args)>(args)...); },
                afterReport);
        });
}

} // namespace horolux
