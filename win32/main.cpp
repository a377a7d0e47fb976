// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Horolux for Windows: prints a paper sundial for one place on one day.
//
// Start-up makes the program's state and the printer and creates the main
// window (which fills its lists and starting values while it is created); the
// preview window is made on the first preview. The message loop runs until
// Exit or until the main window is closed, and the program ends with exit
// code 0.
#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "program/model/sundial_model.h"
#include "win32/Horolux_Unit1.h"
#include "win32/Horolux_Unit2.h"
#include "win32/gdi_printer.h"
#include "win32/window_support.h"

namespace {

// A named mutex held for as long as Horolux runs. The installer and the
// uninstaller look for it and refuse to go on: Windows cannot replace or
// delete a program file in use, and would leave Horolux.exe half-updated or
// behind in Program Files for good. Nothing waits on it; if it cannot be made,
// Horolux runs all the same.
class RunningMark {
public:
    RunningMark() : mutex_(CreateMutexW(nullptr, FALSE, HOROLUX_RUNNING_MUTEX)) {}
    ~RunningMark() {
        if (mutex_ != nullptr)
            CloseHandle(mutex_);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    HANDLE mutex_;
};

int Run(int showCommand) {
    using namespace horolux;
    using namespace horolux::win32;

    const RunningMark running;

    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    SundialModel model;
    GdiPrinter printer;
    // The preview window is made when it is first asked for: a start that
    // only makes the main window shows it sooner (under Wine each window of
    // its own costs milliseconds) and holds less memory.
    std::optional<TForm2> preview;
    TForm1 form1(model, printer, [&model, &preview, &form1, &printer] {
        if (!preview)
            preview.emplace(
                model, form1.handle(), [&form1](HWND asking) { form1.Button1Click(asking); },
                [&printer] { return printer.PreviewPage(); });
        preview->ShowModal();
    });

    ShowMainWindow(form1.handle(), showCommand);

    MSG message{};
    BOOL got = 0;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        // Ctrl+F finds a place; Tab, the arrow keys, Return and Escape move
        // between the controls as in any dialog.
        if (GetAncestor(message.hwnd, GA_ROOT) == form1.handle() &&
            (form1.HandleShortcut(message) || IsDialogMessageW(form1.handle(), &message)))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    try {
        return Run(showCommand);
    } catch (...) {
        // Only start-up can get here (the windows report their own errors,
        // and a window that fails while it is created is not created): say
        // why the program could not start.
        horolux::win32::ShowErrorReport(nullptr, std::current_exception());
        return 1;
    }
}
