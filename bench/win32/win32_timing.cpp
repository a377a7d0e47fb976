// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the Windows front end, run under Wine (or on Windows). Google
// Benchmark is not built for mingw here, so this small program measures and
// prints the medians itself. It is a measuring tool, not a test: it fails
// only when the program cannot be driven at all.
//
//   win32_timing start HOROLUX.EXE [RUNS]
//       start to visible main window, and the peak working set after a
//       preview has been shown; closes the program as the close box does and
//       fails unless it ends with exit code 0
//   win32_timing paint [RUNS]   the preview's paint at 1920 x 1080
//   win32_timing print [RUNS]   print, from the accepted dialog to the job
//                               handed to the system (default printer)
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "program/sundial_model.h"
#include "tests/support/paris_input_texts.h"
#include "win32/Horolux_Unit2.h"
#include "win32/gdi_printer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Found {
    DWORD processId;
    const wchar_t* className;
    HWND window = nullptr;
};

HWND FindProcessWindow(DWORD processId, const wchar_t* className) {
    Found found{processId, className};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* f = reinterpret_cast<Found*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64]{};
            GetClassNameW(window, name, 64);
            if (owner == f->processId && std::wcscmp(name, f->className) == 0 &&
                IsWindowVisible(window)) {
                f->window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.window;
}

HWND WaitForWindow(DWORD processId, const wchar_t* className, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < end) {
        if (HWND window = FindProcessWindow(processId, className))
            return window;
        Sleep(1);
    }
    return nullptr;
}

// Types the Paris example into the main window's fields and presses Preview,
// as the window's own controls receive them.
void ShowParisPreview(HWND mainWindow) {
    HWND edit = nullptr;
    const wchar_t* texts[] = {L"48.867", L"2.333"};
    for (const wchar_t* text : texts) {
        edit = FindWindowExW(mainWindow, edit, L"Edit", nullptr);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }
    // The lists in tab order: hemispheres, day, year...; the year list may
    // start empty (today's year is not listed).
    HWND list = nullptr;
    for (int i = 0; i < 4; ++i)
        list = FindWindowExW(mainWindow, list, L"ComboBox", nullptr);
    SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2006"));
    HWND preview = FindWindowExW(mainWindow, nullptr, L"Button", L"Preview");
    PostMessageW(preview, BM_CLICK, 0, 0); // the preview runs its own modal loop
}

int Start(const wchar_t* exe, int runs) {
    std::vector<double> startMs;
    SIZE_T peak = 0;
    for (int run = 0; run < runs; ++run) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        std::wstring commandLine = L"\"" + std::wstring(exe) + L"\"";
        const auto begin = Clock::now();
        if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process)) {
            std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
            return 1;
        }
        HWND mainWindow = WaitForWindow(process.dwProcessId, L"HoroluxTForm1", 20000);
        const auto visible = Clock::now();
        if (mainWindow == nullptr) {
            std::fprintf(stderr, "the main window did not appear\n");
            TerminateProcess(process.hProcess, 1);
            return 1;
        }
        startMs.push_back(Milliseconds(visible - begin));

        if (run == 0) {
            ShowParisPreview(mainWindow);
            if (HWND preview = WaitForWindow(process.dwProcessId, L"HoroluxTForm2", 20000)) {
                Sleep(500);
                PostMessageW(preview, WM_CLOSE, 0, 0);
                Sleep(200);
            } else {
                std::fprintf(stderr, "the preview did not appear\n");
            }
        }
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof(memory);
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory)))
            peak = std::max(peak, memory.PeakWorkingSetSize);

        PostMessageW(mainWindow, WM_CLOSE, 0, 0);
        WaitForSingleObject(process.hProcess, 20000);
        DWORD exitCode = 1;
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (exitCode != 0) {
            std::fprintf(stderr, "the program ended with exit code %lu\n", exitCode);
            return 1;
        }
    }
    std::printf("start to visible main window: %.0f ms (median of %d)\n", Median(startMs), runs);
    std::printf("peak working set (after a preview): %.1f MB\n", peak / (1024.0 * 1024.0));
    return 0;
}

int Paint(int runs) {
    horolux::SundialModel model;
    model.ComputeSunPath(horolux::testing::ParisInputTexts(), '.');
    // A window of the preview's image at 1920 x 1080, as a maximised preview
    // on a full-HD screen would nearly have.
    WNDCLASSW host{};
    host.lpfnWndProc = DefWindowProcW;
    host.hInstance = GetModuleHandleW(nullptr);
    host.lpszClassName = L"HoroluxTimingHost";
    RegisterClassW(&host);
    HWND parent = CreateWindowExW(0, L"HoroluxTimingHost", L"", WS_POPUP, 0, 0, 1920, 1080, nullptr,
                                  nullptr, host.hInstance, nullptr);
    horolux::win32::PreviewImage image(model, parent);
    SetWindowPos(image.handle(), nullptr, 0, 0, 1920, 1080, SWP_NOZORDER);
    ShowWindow(parent, SW_SHOWNOACTIVATE);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const auto begin = Clock::now();
        image.Redraw();               // the sheet drawn into the DIB
        UpdateWindow(image.handle()); // and copied to the window
        GdiFlush();
        ms.push_back(Milliseconds(Clock::now() - begin));
    }
    std::printf("preview paint at %ld x %ld: %.2f ms (median of %d)\n", image.BitmapSize().cx,
                image.BitmapSize().cy, Median(ms), runs);
    DestroyWindow(parent);
    return 0;
}

int Print(int runs) {
    horolux::SundialModel model;
    Clock::time_point accepted;
    horolux::win32::GdiPrinter printer([&accepted](PRINTDLGW& dialog) {
        const BOOL ok = horolux::win32::AcceptDefaultPrinter(dialog);
        accepted = Clock::now();
        return ok;
    });
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        model.Print(horolux::testing::ParisInputTexts(), '.', printer);
        ms.push_back(Milliseconds(Clock::now() - accepted));
    }
    std::printf("print, accepted dialog to job handed over: %.1f ms (median of %d)\n", Median(ms),
                runs);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    try {
        const std::wstring what = argc > 1 ? argv[1] : L"";
        if (what == L"start" && argc > 2)
            return Start(argv[2], argc > 3 ? _wtoi(argv[3]) : 5);
        if (what == L"paint")
            return Paint(argc > 2 ? _wtoi(argv[2]) : 20);
        if (what == L"print")
            return Print(argc > 2 ? _wtoi(argv[2]) : 3);
        std::fprintf(stderr,
                     "usage: win32_timing start EXE [RUNS] | paint [RUNS] | print [RUNS]\n");
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
}
