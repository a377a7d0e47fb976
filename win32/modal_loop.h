// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a window modally, as the preview window and the Find dialog are:
// the owner is disabled while it is up, and the window's own message loop
// runs until a handler ends it. The keys are the system's dialog keys (Tab
// and the arrows between the controls) but for Enter and Escape, which a
// window that is no dialog class would get wrong: the system's own rule
// follows a default button that only a dialog keeps track of, so Enter
// pressed whichever button last looked like the default one.
#pragma once

#include <windows.h>

namespace horolux::win32 {

// What Enter does where the focused control does not take it itself (a link
// control follows its link). On a focused push button it presses that button
// in every modal window; elsewhere:
enum class EnterElsewhere {
    // nothing (the preview: its buttons take the focus, nothing else does);
    DoesNothing,
    // gives the OK button's command (IDOK), also while OK is disabled: the
    // Find dialog chooses what was typed before its list has followed.
    PressesOk,
};

class ModalLoop {
public:
    explicit ModalLoop(EnterElsewhere enter) : enter_(enter) {}

    // Shows the window over its owner (disabled meanwhile; none when
    // nullptr), puts the focus on focus (when given), and dispatches the
    // messages until End. Escape presses the window's IDCANCEL button. When
    // the program is asked to end meanwhile, the quit message is left to the
    // main loop. The owner is active again and the window hidden on return.
    void Run(HWND window, HWND owner, HWND focus = nullptr);
    // Ends Run (from a handler of the window): the window is hidden, not
    // destroyed.
    void End(HWND window);
    bool Running() const { return running_; }

private:
    // Enter and Escape in the window, sent on as a button's click: true when
    // the message was one of them and has been handled.
    bool PressesAButton(HWND window, const MSG& message) const;

    const EnterElsewhere enter_;
    bool running_ = false;
};

} // namespace horolux::win32
