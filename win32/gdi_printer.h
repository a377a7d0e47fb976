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

#include "program/printer.h"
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

class GdiPrinter final : public Printer {
public:
    explicit GdiPrinter(PrintDialogRunner runDialog = {});
    ~GdiPrinter() override;
    GdiPrinter(const GdiPrinter&) = delete;
    GdiPrinter& operator=(const GdiPrinter&) = delete;

    // The window that asked for the print: the dialog is modal over it.
    void SetDialogOwner(HWND owner) { owner_ = owner; }

    bool HasDefaultPrinter() override;
    bool ChoosePrinter() override;
    bool SetLandscape() override;
    std::optional<std::int32_t> HorizontalResolution() override;
    bool BeginJob(const std::string& documentName) override;
    std::int32_t PageHeight() override;
    std::int32_t PageWidth() override;
    Canvas& PageCanvas() override;
    bool EndJob() override;
    void AbortJob() noexcept override;

private:
    void ReleaseDeviceContext() noexcept;

    PrintDialogRunner runDialog_;
    HWND owner_ = nullptr;
    // What the user chose: kept for the run, so the next dialog opens on it.
    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
    // The chosen printer's context, from the accepted dialog to the job's end.
    HDC dc_ = nullptr;
    std::unique_ptr<GdiCanvas> canvas_;
};

} // namespace horolux::win32
