// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A print job on Windows against a driver that fails where the test asks:
// each failure gives one message and no page (the job is aborted), a cancel
// in the driver's own dialog gives neither, and a print asked for while the
// driver takes the page in is refused without touching the open job.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "program/print/print_action.h"
#include "program/print/printer_messages.h"
#include "win32/gdi_printer.h"

namespace horolux::win32 {
namespace {

// A driver whose steps are recorded and one of which fails. The "printer"
// contexts are memory contexts: GDI draws on them as on a page.
class FakeDriver {
public:
    std::string failAt; // the call that fails; empty: none
    DWORD failError = ERROR_GEN_FAILURE;
    std::vector<std::string> calls;
    std::vector<HDC> contexts; // made by each accepted dialog
    bool contextAliveAtEndDoc = false;

    PrintDialogRunner Dialog() {
        return [this](PRINTDLGW& dialog) {
            if (dialog.hDevMode == nullptr) {
                dialog.hDevMode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
                auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode));
                mode->dmSize = sizeof(DEVMODEW);
                mode->dmFields = DM_ORIENTATION;
                GlobalUnlock(dialog.hDevMode);
            }
            dialog.hDC = CreateCompatibleDC(nullptr);
            contexts.push_back(dialog.hDC);
            return TRUE;
        };
    }

    PrintJobCalls Calls() {
        PrintJobCalls job;
        job.hasDefaultPrinter = [] { return true; };
        job.setAbortProc = [this](HDC, ABORTPROC procedure) {
            calls.emplace_back("setAbortProc");
            abortProc_ = procedure;
            return 1;
        };
        job.resetDC = [](HDC dc, const DEVMODEW*) { return dc; };
        job.startDoc = [this](HDC, const DOCINFOW*) { return Step("startDoc"); };
        job.startPage = [this](HDC) { return Step("startPage"); };
        job.endPage = [this](HDC dc) {
            // The driver takes the page in and calls the abort procedure now
            // and then.
            if (abortProc_ != nullptr)
                abortProc_(dc, 0);
            return Step("endPage");
        };
        job.endDoc = [this](HDC dc) {
            contextAliveAtEndDoc = GetObjectType(dc) != 0;
            return Step("endDoc");
        };
        job.abortDoc = [this](HDC) {
            calls.emplace_back("abortDoc");
            return 1;
        };
        return job;
    }

    ABORTPROC AbortProcedure() const { return abortProc_; }

private:
    int Step(const char* name) {
        calls.emplace_back(name);
        if (failAt == name) {
            SetLastError(failError);
            return SP_ERROR;
        }
        return 1;
    }
    ABORTPROC abortProc_ = nullptr;
};

// One line on the page: enough for GDI to draw.
void DrawALine(Canvas& canvas, std::int32_t width, std::int32_t height, std::int32_t) {
    canvas.MoveTo(0, 0);
    canvas.LineTo(width / 2, height / 2);
}

// The messages of one print: what the user is told, one per failure.
std::vector<std::string> Print(PrintAction& action, GdiPrinter& printer) {
    std::vector<std::string> messages;
    try {
        action.Run(
            printer, [] {}, [] {}, &DrawALine);
    } catch (const HoroluxError& error) {
        messages.emplace_back(error.what());
    }
    return messages;
}

TEST(GdiPrintJob, EachFailureOfTheDriverGivesOneMessageAndNoPage) {
    using Calls = std::vector<std::string>;
    const struct {
        const char* failAt;
        DWORD error;
        Calls calls;
        bool told;
    } cases[] = {
        {"", 0, {"setAbortProc", "startDoc", "startPage", "endPage", "endDoc"}, false},
        {"startDoc", ERROR_GEN_FAILURE, {"setAbortProc", "startDoc"}, true},
        {"startPage",
         ERROR_GEN_FAILURE,
         {"setAbortProc", "startDoc", "startPage", "abortDoc"},
         true},
        {"endPage",
         ERROR_GEN_FAILURE,
         {"setAbortProc", "startDoc", "startPage", "endPage", "abortDoc"},
         true},
        {"endDoc",
         ERROR_GEN_FAILURE,
         {"setAbortProc", "startDoc", "startPage", "endPage", "endDoc", "abortDoc"},
         true},
        // The driver's own dialog (a file name) cancelled: nothing said.
        {"startDoc", ERROR_CANCELLED, {"setAbortProc", "startDoc"}, false},
        {"endDoc",
         ERROR_CANCELLED,
         {"setAbortProc", "startDoc", "startPage", "endPage", "endDoc", "abortDoc"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.failAt) + " " + std::to_string(c.error));
        FakeDriver driver;
        driver.failAt = c.failAt;
        driver.failError = c.error;
        GdiPrinter printer(driver.Dialog(), driver.Calls());
        PrintAction action;
        const std::vector<std::string> messages = Print(action, printer);
        EXPECT_EQ(driver.calls, c.calls);
        if (c.told)
            EXPECT_EQ(messages, std::vector<std::string>{std::string(InvalidPrinterMessage)});
        else
            EXPECT_TRUE(messages.empty());
        EXPECT_EQ(driver.AbortProcedure(), &KeepWindowsResponsive);
        // The job's context is gone with the job, whatever its end.
        ASSERT_EQ(driver.contexts.size(), 1u);
        EXPECT_EQ(GetObjectType(driver.contexts[0]), 0u);
        EXPECT_FALSE(printer.JobOpen());
        EXPECT_FALSE(action.Printing());
    }
}

TEST(GdiPrintJob, ADialogThatCouldNotMakeThePrintersContextSaysThePrinterIsNotValid) {
    GdiPrinter printer([](PRINTDLGW& dialog) {
        dialog.hDC = nullptr;
        return TRUE;
    });
    try {
        printer.ChoosePrinter();
        ADD_FAILURE() << "no error";
    } catch (const HoroluxError& error) {
        EXPECT_EQ(std::string(error.what()), InvalidPrinterMessage);
    }
}

// What a click on Print does while the driver takes the page in: the abort
// procedure dispatches it to the window, whose handler runs the print action.
struct Reentry {
    PrintAction* action = nullptr;
    GdiPrinter* printer = nullptr;
    std::vector<std::string> messages;
};
Reentry* reentry = nullptr;

LRESULT CALLBACK PrintButtonWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP && reentry != nullptr) {
        reentry->messages = Print(*reentry->action, *reentry->printer);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(GdiPrintJob, APrintAskedForWhileTheDriverTakesThePageInIsRefused) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &PrintButtonWindow;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HoroluxPrintButtonTest";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);

    FakeDriver driver;
    GdiPrinter printer(driver.Dialog(), driver.Calls());
    PrintAction action;
    Reentry asked{&action, &printer, {}};
    reentry = &asked;
    PostMessageW(window, WM_APP, 0, 0); // the click, waiting for the spooling
    const std::vector<std::string> messages = Print(action, printer);
    reentry = nullptr;
    DestroyWindow(window);

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(asked.messages, std::vector<std::string>{std::string(PrintingInProgressMessage)});
    // The first job ended on its own context, which the second dialog's
    // context did not replace; that one was freed at once.
    EXPECT_EQ(driver.calls, (std::vector<std::string>{"setAbortProc", "startDoc", "startPage",
                                                      "endPage", "endDoc"}));
    EXPECT_TRUE(driver.contextAliveAtEndDoc);
    ASSERT_EQ(driver.contexts.size(), 2u);
    EXPECT_EQ(GetObjectType(driver.contexts[0]), 0u);
    EXPECT_EQ(GetObjectType(driver.contexts[1]), 0u);
}

} // namespace
} // namespace horolux::win32
