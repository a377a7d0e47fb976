// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's windows share: their resolution, their fonts, the error
// report, and a window procedure that no exception ever leaves.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace horolux::win32 {

// The resolution the designed positions and sizes are given for.
inline constexpr int kDesignedDpi = 96;

// The window's dots per inch: the monitor's where the system tells each
// window its own (Windows 10 and later), else the screen's.
int WindowDpi(HWND window);

// A designed length at 96 dpi, at this resolution.
inline int Scaled(int designed, int dpi) {
    return MulDiv(designed, dpi, kDesignedDpi);
}

// The outer size of a window whose client area is the given size, for its
// styles at this resolution.
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi);

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The windows' face (WindowDesign::face) at the given character height in
// designed pixels (at 96 dpi), at this resolution.
UniqueFont MakeWindowFont(int designedCharacterHeight, int dpi, bool italic = false);

// Shows the main window at start-up as the starting program asked (the show
// command of wWinMain: normal, maximised, minimised with or without
// activation), but never hidden: a program started with SW_HIDE, or whose
// starter's STARTUPINFO hides the first window shown, would run with no
// window to end it by.
void ShowMainWindow(HWND window, int showCommand);

// The error currently being handled, reported in a message box with the error
// icon and an OK button, captioned with the program's title, over owner (or
// the active window when owner cannot take input now).
void ShowErrorReport(HWND owner, const std::exception_ptr& error) noexcept;

// The text of a window or control, as UTF-8.
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, const std::string& text);

// A window of the program's own class. Its messages go to HandleMessage; an
// exception that leaves it is caught in the window procedure, the one place
// the Windows front end catches them, and reported once control is back in
// the message loop (never in the middle of a paint), and the message gets the
// system's default handling. While the window is created, it fails the
// creation instead.
class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle() const { return handle_; }

protected:
    // Registers the class once per process (its procedure is the guarded one).
    static void RegisterClassOnce(const wchar_t* className, HBRUSH background, HICON icon);
    // Creates the system window; HandleMessage sees its WM_CREATE. An
    // exception from HandleMessage while the window is created fails the
    // creation, and Create throws it.
    void Create(const wchar_t* className, const wchar_t* caption, DWORD style, DWORD exStyle, int x,
                int y, int width, int height, HWND parent);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    // Called once the report of an error from this window's messages has been
    // closed: the window may point the user at what to correct.
    virtual void ErrorReported(const std::exception_ptr& error) noexcept { (void)error; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;
    void ReportLater(std::exception_ptr error) noexcept;

    HWND handle_ = nullptr;
    std::vector<std::exception_ptr> pendingReports_;
    std::exception_ptr creationError_;
};

} // namespace horolux::win32
