// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the caption and the text of each message box shown on the desktop,
// one "caption: text" line per box, in UTF-8: the window tests read the error
// reports of the real program with it. With --controls CLASS, prints the
// text of each control of the visible windows of that window class instead,
// one line each, in the order of the windows' children. With --focus, prints
// the title of the active window (the one the keyboard goes to) and, on a
// second line, the class and text of its control that has the focus.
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

// The text of a window of another process: WM_GETTEXT itself, as GetWindowText
// gives only captions across processes.
std::string TextOf(HWND window) {
    wchar_t text[4096]{};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        5000, &copied);
    return Utf8(text);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
    std::printf("%s\n", TextOf(control).c_str());
    return TRUE;
}

BOOL CALLBACK PrintControlsOfClass(HWND window, LPARAM className) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) &&
        std::wstring(name) == reinterpret_cast<const wchar_t*>(className))
        EnumChildWindows(window, &PrintControl, 0);
    return TRUE;
}

void PrintFocus() {
    HWND active = GetForegroundWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (active == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(active, nullptr), &info)) {
        std::printf("\n\n");
        return;
    }
    std::printf("%s\n", TextOf(info.hwndActive != nullptr ? info.hwndActive : active).c_str());
    wchar_t className[64]{};
    if (info.hwndFocus != nullptr)
        GetClassNameW(info.hwndFocus, className, 64);
    std::printf("%s: %s\n", Utf8(className).c_str(),
                info.hwndFocus != nullptr ? TextOf(info.hwndFocus).c_str() : "");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"--controls") {
        EnumWindows(&PrintControlsOfClass, reinterpret_cast<LPARAM>(argv[2]));
        return 0;
    }
    if (argc == 2 && std::wstring(argv[1]) == L"--focus") {
        PrintFocus();
        return 0;
    }
    EnumWindows(&PrintMessageBox, 0);
    return 0;
}
