// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without a display (from an SSH session, say): Qt reports that no
// platform plugin could be initialised, advises reinstalling and aborts. The
// guard turns that into one line that says what is missing, and exit code 1.
#pragma once

#include <QtGlobal>

namespace horolux {

// Construct before the QApplication and Release() once it stands. Meanwhile
// Qt's messages are held back: if the platform fails, the user sees only the
// guard's line; if it comes up, they are passed on as Qt would have shown them.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void Release();

private:
    QtMessageHandler previous_ = nullptr;
    bool active_ = false;
};

} // namespace horolux
