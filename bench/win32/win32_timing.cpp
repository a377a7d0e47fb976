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
//                               handed to the system (default printer),
//                               beside a page of one line of text through
//                               the same queue
//   win32_timing compare HOROLUX.EXE BARE.EXE [RUNS]
//       start to visible main window and peak working set of Horolux beside
//       those of a bare window (bare_window.exe), runs taken in turn; the
//       first visible window of each program counts, so any two programs
//       can be compared (a variant of the bare window, say)
//   win32_timing find [RUNS]    "Find a place": opening it (the table read),
//                               the first query and each keystroke, each
//                               until the list is drawn
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "dial/font_size.h"
#include "places/place_search.h"
#include "program/model/sundial_model.h"
#include "tests/support/paris_input_texts.h"
#include "win32/Horolux_Unit2.h"
#include "win32/find_place_dialog.h"
#include "win32/gdi_printer.h"
#include "win32/place_resource.h"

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
            if (owner == f->processId &&
                (f->className == nullptr || std::wcscmp(name, f->className) == 0) &&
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

struct StartFigures {
    double startMs = 0; // median
    double peakMb = 0;  // the largest of the runs
    bool ended = false; // every run ended with exit code 0
};

// Starts the program RUNS times: the time until its window of the class (any
// class: nullptr) is visible (polled every millisecond), and its peak working
// set after a preview (Horolux's main window) or at once (any other).
StartFigures MeasureStart(const wchar_t* exe, const wchar_t* windowClass, int runs,
                          bool showPreview) {
    StartFigures figures;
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
            return figures;
        }
        HWND mainWindow = WaitForWindow(process.dwProcessId, windowClass, 20000);
        const auto visible = Clock::now();
        if (mainWindow == nullptr) {
            std::fprintf(stderr, "the main window did not appear\n");
            TerminateProcess(process.hProcess, 1);
            return figures;
        }
        startMs.push_back(Milliseconds(visible - begin));

        wchar_t mainClass[64]{};
        GetClassNameW(mainWindow, mainClass, 64);
        if (run == 0 && showPreview && std::wcscmp(mainClass, L"HoroluxTForm1") == 0) {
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
            return figures;
        }
    }
    figures.startMs = Median(startMs);
    figures.peakMb = static_cast<double>(peak) / (1024.0 * 1024.0);
    figures.ended = true;
    return figures;
}

int Start(const wchar_t* exe, int runs) {
    const StartFigures figures = MeasureStart(exe, L"HoroluxTForm1", runs, true);
    if (!figures.ended)
        return 1;
    std::printf("start to visible main window: %.0f ms (median of %d)\n", figures.startMs, runs);
    std::printf("peak working set (after a preview): %.1f MB\n", figures.peakMb);
    return 0;
}

// Horolux and the bare window in turn, so that both see the same load.
int Compare(const wchar_t* horolux, const wchar_t* bare, int runs) {
    std::vector<double> horoluxMs, bareMs;
    double horoluxPeak = 0, horoluxStartPeak = 0, barePeak = 0;
    for (int run = 0; run < runs; ++run) {
        const StartFigures h = MeasureStart(horolux, nullptr, 1, run == 0);
        const StartFigures b = MeasureStart(bare, nullptr, 1, false);
        if (!h.ended || !b.ended)
            return 1;
        horoluxMs.push_back(h.startMs);
        bareMs.push_back(b.startMs);
        horoluxPeak = std::max(horoluxPeak, h.peakMb);
        if (run > 0) // the runs without a preview
            horoluxStartPeak = std::max(horoluxStartPeak, h.peakMb);
        barePeak = std::max(barePeak, b.peakMb);
    }
    const double h = Median(horoluxMs), b = Median(bareMs);
    std::printf("start to visible main window: %.0f ms, bare window %.0f ms: %.2f x (median of "
                "%d)\n",
                h, b, h / b, runs);
    std::printf("peak working set: %.1f MB (after a preview), bare window %.1f MB: +%.1f MB\n",
                horoluxPeak, barePeak, horoluxPeak - barePeak);
    if (runs > 1)
        std::printf("peak working set at start (no preview): %.1f MB: +%.1f MB\n", horoluxStartPeak,
                    horoluxStartPeak - barePeak);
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
    // Where the time goes: the job's calls timed as they pass.
    Clock::time_point started, pageStarted, pageEnded;
    horolux::win32::PrintJobCalls calls;
    calls.startPage = [&](HDC dc) {
        pageStarted = Clock::now();
        return StartPage(dc);
    };
    calls.endPage = [&](HDC dc) {
        const int result = EndPage(dc);
        pageEnded = Clock::now();
        return result;
    };
    calls.startDoc = [&](HDC dc, const DOCINFOW* document) {
        started = Clock::now();
        return StartDocW(dc, document);
    };
    horolux::win32::GdiPrinter printer(
        [&accepted](PRINTDLGW& dialog) {
            const BOOL ok = horolux::win32::AcceptDefaultPrinter(dialog);
            accepted = Clock::now();
            return ok;
        },
        calls);
    std::vector<double> beforeJob, drawing, handing;
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        model.Print(horolux::testing::ParisInputTexts(), '.', printer);
        const auto handed = Clock::now();
        ms.push_back(Milliseconds(handed - accepted));
        beforeJob.push_back(Milliseconds(started - accepted));
        drawing.push_back(Milliseconds(pageEnded - pageStarted));
        handing.push_back(Milliseconds(handed - pageEnded));
    }
    std::printf("  before the job (computed, landscape, resolution) %.1f ms, page drawn and "
                "ended %.1f ms, document ended %.1f ms\n",
                Median(beforeJob), Median(drawing), Median(handing));
    // The same queue, one page with one line of text: the driver's own cost.
    // Once in the device's own font, the figures' yardstick, and once as
    // a line in each of the sheet's two faces (Tahoma and Tahoma bold): a
    // PostScript driver embeds every TrueType face a page uses, so this is
    // what any page in those faces costs the driver before its first label.
    auto printLines = [&](bool inSheetFaces) {
        std::vector<double> lineMs;
        for (int run = 0; run < runs; ++run) {
            PRINTDLGW dialog{};
            dialog.lStructSize = sizeof(dialog);
            dialog.Flags = PD_RETURNDC;
            if (!horolux::win32::AcceptDefaultPrinter(dialog) || dialog.hDC == nullptr)
                throw std::runtime_error("no default printer");
            const auto begin = Clock::now();
            DOCINFOW document{};
            document.cbSize = sizeof(document);
            StartDocW(dialog.hDC, &document);
            StartPage(dialog.hDC);
            if (inSheetFaces) {
                const int height = -horolux::FontPixels(10, GetDeviceCaps(dialog.hDC, LOGPIXELSY));
                for (const int weight : {FW_NORMAL, FW_BOLD}) {
                    HFONT font =
                        CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_SWISS, L"Tahoma");
                    HGDIOBJ old = SelectObject(dialog.hDC, font);
                    TextOutW(dialog.hDC, 100, weight == FW_BOLD ? 200 : 100, L"One line of text",
                             16);
                    SelectObject(dialog.hDC, old);
                    DeleteObject(font);
                }
            } else {
                TextOutW(dialog.hDC, 100, 100, L"One line of text", 16);
            }
            EndPage(dialog.hDC);
            EndDoc(dialog.hDC);
            lineMs.push_back(Milliseconds(Clock::now() - begin));
            DeleteDC(dialog.hDC);
            GlobalFree(dialog.hDevMode);
            GlobalFree(dialog.hDevNames);
        }
        return Median(lineMs);
    };
    const double sheet = Median(ms), line = printLines(false), faces = printLines(true);
    std::printf("print, accepted dialog to job handed over: %.1f ms, one line of text %.1f ms: "
                "%.2f x (median of %d)\n",
                sheet, line, sheet / line, runs);
    std::printf("  one line in each of the sheet's faces (Tahoma, Tahoma bold) %.1f ms: %.2f x\n",
                faces, sheet / faces);
    return 0;
}

// "Find a place" as a user meets it: the first query reads the table and
// lists the places; each further keystroke lists them anew.
int Find(int runs) {
    std::vector<double> openMs, firstMs, keyMs;
    const std::wstring typed = L"Paris";
    for (int run = 0; run < runs; ++run) {
        // Opening: the table read (the first time in a run), the dialog made
        // and shown.
        const auto begin = Clock::now();
        const horolux::places::PlaceTable table = horolux::win32::LoadPlaceTable();
        horolux::win32::FindPlaceDialog dialog(table.places, table.zones, {2026, 6, 21}, '.',
                                               nullptr);
        ShowWindow(dialog.handle(), SW_SHOWNOACTIVATE);
        RedrawWindow(dialog.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        openMs.push_back(Milliseconds(Clock::now() - begin));
        for (std::size_t length = 1; length <= typed.size(); ++length) {
            const auto keyBegin = Clock::now();
            SetWindowTextW(dialog.SearchField(), typed.substr(0, length).c_str());
            const auto typedAt = Clock::now();
            dialog.SearchNow();
            const auto searchedAt = Clock::now();
            RedrawWindow(dialog.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            if (std::getenv("HOROLUX_TIMING_DETAIL"))
                std::printf("  %zu: typed %.1f, listed %.1f, painted %.1f ms\n", length,
                            Milliseconds(typedAt - keyBegin), Milliseconds(searchedAt - typedAt),
                            Milliseconds(Clock::now() - searchedAt));
            GdiFlush();
            const auto done = Clock::now();
            if (length == 1)
                firstMs.push_back(Milliseconds(done - keyBegin));
            else
                keyMs.push_back(Milliseconds(done - keyBegin));
        }
        ShowWindow(dialog.handle(), SW_HIDE);
        if (run == 0) {
            // Where a keystroke's time goes: the search alone.
            const auto searchBegin = Clock::now();
            for (std::size_t length = 2; length <= typed.size(); ++length)
                horolux::places::FindPlaces(table.places,
                                            horolux::win32::Narrow(typed.substr(0, length)), 100);
            std::printf("  the search alone, per keystroke: %.1f ms\n",
                        Milliseconds(Clock::now() - searchBegin) /
                            static_cast<double>(typed.size() - 1));
            PROCESS_MEMORY_COUNTERS before{}, after{};
            GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof(before));
            const auto readBegin = Clock::now();
            const horolux::places::PlaceTable again = horolux::win32::LoadPlaceTable();
            const double readMs = Milliseconds(Clock::now() - readBegin);
            GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof(after));
            std::printf("  the table read alone: %.1f ms, working set +%.1f MB\n", readMs,
                        (double(after.WorkingSetSize) - double(before.WorkingSetSize)) /
                            (1024.0 * 1024.0));
        }
    }
    std::printf("find a place, opening (table read, dialog shown): %.1f ms (median of %d)\n",
                Median(openMs), runs);
    std::printf("find a place, first query (\"P\" listed and drawn): %.1f ms (median of %d)\n",
                Median(firstMs), runs);
    std::printf("find a place, each keystroke (\"Pa\" to \"Paris\"): %.1f ms (median of %zu), "
                "slowest %.1f ms\n",
                Median(keyMs), keyMs.size(), *std::max_element(keyMs.begin(), keyMs.end()));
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
        if (what == L"compare" && argc > 3)
            return Compare(argv[2], argv[3], argc > 4 ? _wtoi(argv[4]) : 5);
        if (what == L"find")
            return Find(argc > 2 ? _wtoi(argv[2]) : 5);
        std::fprintf(stderr, "usage: win32_timing start EXE [RUNS] | paint [RUNS] | print [RUNS] | "
                             "compare EXE BARE_EXE [RUNS] | find [RUNS]\n");
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
}
