// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the caption and the text of each message box shown on the desktop,
// one "caption: text" line per box, in UTF-8: the window tests read the error
// reports of the real program with it. With --controls CAPTION, prints the
// text of each control of the visible window of that caption instead, one
// line each, in the order of the window's children.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(result.size() - 1);
    return result;
}

BOOL CALLBACK PrintMessageBox(HWND window, LPARAM) {
    wchar_t className[64]{};
    GetClassNameW(window, className, 64);
    // A message box is a dialog (#32770) whose text is the static control 0xFFFF.
    if (!IsWindowVisible(window) || std::wstring(className) != L"#32770")
        return TRUE;
    HWND text = GetDlgItem(window, 0xFFFF);
    if (text == nullptr)
        return TRUE;
    wchar_t caption[256]{}, message[4096]{};
    GetWindowTextW(window, caption, 256);
    GetWindowTextW(text, message, 4096);
    std::printf("%s: %s\n", Utf8(caption).c_str(), Utf8(message).c_str());
    return TRUE;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    wchar_t text[4096]{};
    GetWindowTextW(control, text, 4096);
    std::printf("%s\n", Utf8(text).c_str());
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"--controls") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (window == nullptr || !IsWindowVisible(window))
            return 1;
        EnumChildWindows(window, &PrintControl, 0);
        return 0;
    }
    EnumWindows(&PrintMessageBox, 0);
    return 0;
}
