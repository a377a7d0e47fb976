// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace horolux {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, file, function, text;
    int line;
};

// Only start-up's thread runs while the guard is active.
std::vector<HeldMessage> heldMessages;

bool IsSet(const char* value) {
    return value && *value;
}

// The line printed when no window can be opened, for the values of DISPLAY
// and WAYLAND_DISPLAY (null when unset).
std::string NoDisplayLine(const char* display, const char* waylandDisplay) {
    if (!IsSet(display) && !IsSet(waylandDisplay))
        return "Horolux: no display to show its window on (DISPLAY is not set); start it from a "
               "desktop session";
    const std::string name = IsSet(display) ? display : waylandDisplay;
    return "Horolux: cannot open its window on display " + name +
           "; check that the display is running and that you may use it";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line =
            NoDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // Nothing of the program is running yet; leave without unwinding a
        // half-made application object.
        std::_Exit(1);
    }
    heldMessages.push_back({type, QString::fromUtf8(context.category),
                            QString::fromUtf8(context.file), QString::fromUtf8(context.function),
                            text, context.line});
}

} // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(HoldMessage)), active_(true) {}

DisplayGuard::~DisplayGuard() {
    Release();
}

void DisplayGuard::Release() {
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(previous_);
    // Warnings of a start that went well (a missing cursor theme, say) are
    // shown as usual.
    std::vector<HeldMessage> held;
    held.swap(heldMessages);
    for (const HeldMessage& m : held) {
        const QByteArray category = m.category.toUtf8(), file = m.file.toUtf8(),
                         function = m.function.toUtf8();
        const QMessageLogContext context(file.constData(), m.line, function.constData(),
                                         category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace horolux
