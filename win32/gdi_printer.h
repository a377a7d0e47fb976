// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer of the print action on Windows: the system's print dialog, one
// DEVMODE kept for the run, the printer's device context and a GDI canvas on
// its page.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "program/print/printer.h"
#include "win32/gdi_canvas.h"

namespace horolux::win32 {

// Shows the print dialog described by the structure (modally) and returns
// whether it was accepted, as PrintDlgW does. Tests and the benchmark
// replace it to accept without a user.
using PrintDialogRunner = std::function<BOOL(PRINTDLGW& dialog)>;

// Accepts the "dialog" at once with the system's default printer and its
// default settings, as PrintDlgW does with PD_RETURNDEFAULT: for the timing
// program and tests that print without a user.
BOOL AcceptDefaultPrinter(PRINTDLGW& dialog);

// The calls of a print job that go to the printer's driver, by default GDI's
// own; tests replace them with a driver that fails where they ask.
struct PrintJobCalls {
    // Whether the system has a default printer; empty: ask the spooler.
    std::function<bool()> hasDefaultPrinter;
    std::function<int(HDC, ABORTPROC)> setAbortProc = [](HDC dc, ABORTPROC procedure) {
        return SetAbortProc(dc, procedure);
    };
    std::function<HDC(HDC, const DEVMODEW*)> resetDC = [](HDC dc, const DEVMODEW* mode) {
        return ResetDCW(dc, mode);
    };
    std::function<int(HDC, const DOCINFOW*)> startDoc = [](HDC dc, const DOCINFOW* document) {
        return StartDocW(dc, document);
    };
    std::function<int(HDC)> startPage = [](HDC dc) { return StartPage(dc); };
    std::function<int(HDC)> endPage = [](HDC dc) { return EndPage(dc); };
    std::function<int(HDC)> endDoc = [](HDC dc) { return EndDoc(dc); };
    std::function<int(HDC)> abortDoc = [](HDC dc) { return AbortDoc(dc); };
};

// While the driver takes the page in, GDI calls this now and then: it
// dispatches the waiting window messages, so that both windows repaint and
// react (a print asked for meanwhile is refused by the print action), and
// lets the job go on.
BOOL CALLBACK KeepWindowsResponsive(HDC dc, int error);

class GdiPrinter final : public Printer {
public:
    explicit GdiPrinter(PrintDialogRunner runDialog = {}, PrintJobCalls calls = {});
    ~GdiPrinter() override;
    GdiPrinter(const GdiPrinter&) = delete;
    GdiPrinter& operator=(const GdiPrinter&) = delete;

    // The window that asked for the print: the dialog is modal over it.
    void SetDialogOwner(HWND owner) { owner_ = owner; }

    bool HasDefaultPrinter() override;
    std::optional<PrintedPage> PreviewPage() override;
    bool ChoosePrinter() override;
    bool SetLandscape() override;
    std::optional<std::int32_t> HorizontalResolution() override;
    bool BeginJob(const std::string& documentName) override;
    std::int32_t PageHeight() override;
    std::int32_t PageWidth() override;
    Canvas& PageCanvas() override;
    bool EndJob() override;
    void AbortJob() noexcept override;

    // Whether a job is open: from its StartDoc to its EndDoc or AbortDoc.
    bool JobOpen() const { return jobOpen_; }

private:
    void ReleaseDeviceContext() noexcept;
    // A step of the job that failed: the job is dropped (no page comes out)
    // and its context released. Throws PrintCancelled when the user
    // cancelled the driver's own dialog, so that nothing is said.
    void FailJob(DWORD error);

    PrintDialogRunner runDialog_;
    PrintJobCalls calls_;
    bool jobOpen_ = false;
    HWND owner_ = nullptr;
    // What the user chose: kept for the run, so the next dialog opens on it.
    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
    // The chosen printer's context, from the accepted dialog to the job's end.
    HDC dc_ = nullptr;
    std::unique_ptr<GdiCanvas> canvas_;
};

} // namespace horolux::win32
