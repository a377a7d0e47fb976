// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/modal_loop.h"

namespace horolux::win32 {
namespace {

// A button's click, as the button itself sends it to its window.
void Click(HWND window, int id) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

} // namespace

void ModalLoop::Run(HWND window, HWND owner, HWND focus) {
    running_ = true;
    if (owner != nullptr)
        EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    if (focus != nullptr)
        SetFocus(focus);
    MSG message{};
    while (running_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: leave the quit message to the main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got == -1)
            break;
        if (PressesAButton(window, message))
            continue;
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    running_ = false;
    // The owner takes input again before this window goes, so that the
    // system activates it and not some other program's window.
    if (owner != nullptr) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    ShowWindow(window, SW_HIDE);
}

void ModalLoop::End(HWND window) {
    running_ = false;
    // Wakes the loop if no other message is on its way.
    PostMessageW(window, WM_NULL, 0, 0);
}

bool ModalLoop::PressesAButton(HWND window, const MSG& message) const {
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) ||
        GetAncestor(message.hwnd, GA_ROOT) != window)
        return false;
    const auto code = static_cast<UINT>(SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                                     reinterpret_cast<LPARAM>(&message)));
    if ((code & (DLGC_WANTMESSAGE | DLGC_WANTALLKEYS)) != 0)
        return false; // the control's own key
    if (message.wParam == VK_ESCAPE) {
        Click(window, IDCANCEL);
        return true;
    }
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(message.hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(message.hwnd));
        return true;
    }
    if (enter_ == EnterElsewhere::PressesOk)
        Click(window, IDOK);
    return true;
}

} // namespace horolux::win32
