// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at start-up takes the show command the program was started
// with, except one that would hide it.
#include <gtest/gtest.h>

#include <windows.h>

#include "win32/window_support.h"

namespace horolux::win32 {
namespace {

HWND MakeWindow() {
    static const ATOM windowClass = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = &DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"HoroluxShowCommandTest";
        return RegisterClassW(&description);
    }();
    (void)windowClass;
    // The main window's frame: no maximise box, no sizing border.
    return CreateWindowExW(0, L"HoroluxShowCommandTest", L"Show command",
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 10, 10, 300, 200, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

TEST(ShowMainWindow, TakesTheStartersShowCommandButNeverHides) {
    if (GetSystemMetrics(SM_CXSCREEN) <= 0)
        GTEST_SKIP() << "no display";
    HWND other = MakeWindow();
    const struct {
        int command;
        bool minimised, maximised, activated;
    } cases[] = {
        {SW_HIDE, false, false, true},         {SW_SHOWNORMAL, false, false, true},
        {SW_SHOWDEFAULT, false, false, true},  {SW_SHOWMAXIMIZED, false, true, true},
        {SW_SHOWMINIMIZED, true, false, true}, {SW_SHOWMINNOACTIVE, true, false, false},
    };
    for (const auto& c : cases) {
        // Another window is active, as the starter's would be.
        ShowWindow(other, SW_SHOWNORMAL);
        SetActiveWindow(other);
        HWND window = MakeWindow();
        ASSERT_NE(window, nullptr);
        ShowMainWindow(window, c.command);
        EXPECT_TRUE(IsWindowVisible(window)) << c.command;
        EXPECT_EQ(IsIconic(window) != FALSE, c.minimised) << c.command;
        EXPECT_EQ(IsZoomed(window) != FALSE, c.maximised) << c.command;
        if (!c.activated) {
            EXPECT_NE(GetActiveWindow(), window) << c.command;
        }
        ShowWindow(window, SW_HIDE);
        DestroyWindow(window);
    }
    ShowWindow(other, SW_HIDE);
    DestroyWindow(other);
}

} // namespace
} // namespace horolux::win32
