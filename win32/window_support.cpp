// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/window_support.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "program/window/error_report_text.h"
#include "program/window/main_window_design.h"
#include "win32/gdi_canvas.h"

namespace horolux::win32 {
namespace {

// Posted to a window whose handler failed: the report is shown from the
// message loop, where a modal box may run its own loop safely.
constexpr UINT kShowPendingReports = WM_APP + 1;

// Functions of user32 that older systems lack, looked up once.
template <class Function> Function User32Function(const char* name) {
    // GetModuleHandleW only finds a module already loaded and takes no reference, so nothing is
    // released here. A missing export gives null, which callers must test before calling.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(
                        reinterpret_cast<void (*)()>(GetProcAddress(user32, name)))
                  : nullptr;
}

// A DC of the whole screen, given back before returning; without a DC or a positive figure the
// design resolution stands in, so lengths then scale by 1.
int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return kDesignedDpi;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignedDpi;
}

std::string ExecutableFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return "Horolux.exe";
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length proves it complete. With 260 characters of room, a result of 260 means another
        // try with 520.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return Narrow(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

} // namespace

// The lookup runs on the first call only, and its result, null included, is kept. A null window, a
// missing function or an answer of 0 all lead to the screen's resolution.
int WindowDpi(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0)
            return static_cast<int>(dpi);
    }
    return ScreenDpi();
}

SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi) {
    using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    // The adjustment moves the edges outwards from the client area, so left and top usually turn
    // negative and the size is the difference. A 400 by 300 client with 8 pixel borders and 31 on
    // top becomes (-8, -31, 408, 308), hence 416 by 339.
    RECT box{0, 0, client.cx, client.cy};
    // FALSE says that the window has no menu bar; one with a menu would come out too low by the
    // menu's height.
    if (adjustForDpi == nullptr || !adjustForDpi(&box, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&box, style, FALSE, exStyle);
    return {box.right - box.left, box.bottom - box.top};
}

UniqueFont MakeWindowFont(int designedCharacterHeight, int dpi, bool italic) {
    static const std::wstring face = Widen(std::string(MainWindowDesign().face));
    // The minus sign makes Windows take the height as that of the characters, not of the line cell
    // with its internal leading. A designed 12 at 144 dpi scales to 18 and is passed as -18.
    return UniqueFont(CreateFontW(-Scaled(designedCharacterHeight, dpi), 0, 0, 0, FW_NORMAL,
                                  italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, face.c_str()));
}

void ShowMainWindow(HWND window, int showCommand) {
    ShowWindow(window, showCommand == SW_HIDE ? SW_SHOWNORMAL : showCommand);
    // The first ShowWindow of a process may take the starter's show command
    // instead of the one given.
    if (!IsWindowVisible(window))
        ShowWindow(window, SW_SHOWNORMAL);
    // Sends the first WM_PAINT directly, so the content appears before the message loop starts.
    UpdateWindow(window);
}

void ShowErrorReport(HWND owner, const std::exception_ptr& error) noexcept {
    try {
        const ErrorReport report = MakeErrorReport(ExecutableFileName(), error);
        // A disabled owner usually has a modal dialog above it, and the box belongs over that one.
        // GetActiveWindow looks at this thread's windows only and may give null, which leaves the
        // box without an owner.
        if (owner != nullptr && !IsWindowEnabled(owner))
            owner = GetActiveWindow();
        MessageBoxW(owner, Widen(ShortenedForDisplay(report.text)).c_str(),
                    Widen(report.caption).c_str(), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Out of memory while wording the report: say what can still be said.
        MessageBoxA(owner, FallbackReportText, FallbackReportCaption, MB_OK | MB_ICONERROR);
    }
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return {};
    // One character more than the text, because GetWindowTextW counts the terminator in the size
    // it is given.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The announced length may exceed the real one, so the text is cut to what was copied, which
    // also drops the terminator.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Narrow(text);
}

void SetWindowTextUtf8(HWND window, const std::string& text) {
    SetWindowTextW(window, Widen(text).c_str());
}

// Derived parts are already gone here, so the link is cut first: the messages DestroyWindow sends
// then get default handling instead of reaching this object. Derived classes therefore see no
// WM_DESTROY on this path. A null handle_ means that the system window is already gone or was
// never made.
Window::~Window() {
    if (handle_ != nullptr) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void Window::RegisterClassOnce(const wchar_t* className, HBRUSH background, HICON icon) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // A class already registered stays as it is; a later call's background and icon have no
    // effect.
    if (GetClassInfoExW(instance, className, &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Window::Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    if (RegisterClassExW(&windowClass) == 0)
        throw std::runtime_error("The window class could not be registered");
}

void Window::Create(const wchar_t* className, const wchar_t* caption, DWORD style, DWORD exStyle,
                    int x, int y, int width, int height, HWND parent) {
    creationError_ = nullptr;
    // Passing this lets Procedure find the object at WM_NCCREATE and set handle_, so the handle is
    // usable in HandleMessage before this call returns.
    HWND created = CreateWindowExW(exStyle, className, caption, style, x, y, width, height, parent,
                                   nullptr, GetModuleHandleW(nullptr), this);
    if (created == nullptr) {
        // Why it failed, where this window's own code said so.
        if (creationError_) {
            std::exception_ptr error = std::exchange(creationError_, nullptr);
            std::rethrow_exception(error);
        }
        throw std::runtime_error("The window could not be created");
    }
}

// Overrides should pass on what they do not handle: answering WM_NCCREATE with 0, for example,
// would cancel the creation.
LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultHandling(message, wParam, lParam);
}

LRESULT Window::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void Window::ReportLater(std::exception_ptr error) noexcept {
    try {
        // Stored before posting, so the message finds its report; if storing throws, nothing is
        // posted.
        pendingReports_.push_back(std::move(error));
        PostMessageW(handle_, kShowPendingReports, 0, 0);
    } catch (...) {
        // No memory to keep the report: it is lost, the program goes on.
    }
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Window*>(created->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, and others after the
    // link is cut; neither has an object to go to.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == kShowPendingReports) {
        std::vector<std::exception_ptr> reports;
        // The message box runs its own loop, in which further errors may be added to
        // pendingReports_; the local list keeps the iteration valid. Two errors posted together
        // are both shown by the first message, and the second finds an empty list.
        reports.swap(self->pendingReports_);
        for (const auto& report : reports) {
            ShowErrorReport(window, report);
            self->ErrorReported(report);
        }
        return 0;
    }
    try {
        const LRESULT result = self->HandleMessage(message, wParam, lParam);
        // The last message a window receives, so the link is cut only after HandleMessage has seen
        // it. Clearing handle_ keeps the destructor from destroying the window again.
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->handle_ = nullptr;
        }
        return result;
    } catch (...) {
        if (message == WM_NCCREATE || message == WM_CREATE) {
            // No half-built window goes on: the creation fails, and Create
            // throws this error to whoever asked for the window.
            self->creationError_ = std::current_exception();
            // The two messages refuse differently: WM_NCCREATE with FALSE, WM_CREATE with -1.
            // Either makes CreateWindowExW return null.
            return message == WM_NCCREATE ? FALSE : -1;
        }
        self->ReportLater(std::current_exception());
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace horolux::win32
