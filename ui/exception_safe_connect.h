// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Connects a signal to a handler so that no exception crosses Qt's event loop:
// what escapes the handler is shown in the error report where the connection
// is made, and the program goes on waiting for the user. Handlers themselves
// stay plain: they throw the user's message and need no wrapper of their own.
#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

#include "error_report.h"

namespace horolux {

template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ExceptionSafeConnect(Sender sender, Signal signal, Receiver receiver,
                                             Handler handler,
                                             Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(
        sender, signal, receiver,
        [receiver, handler](auto&&... args) {
            try {
                // A handler may take fewer arguments than the signal gives,
                // as a slot may: clicked(bool) runs Button1Click().
                if constexpr (std::is_invocable_v<Handler, Receiver, decltype(args)...>)
                    std::invoke(handler, receiver, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(handler, receiver);
            } catch (...) {
                ReportCurrentException();
            }
        },
        type);
}

} // namespace horolux
