// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer of the Qt front end: QPrinter, which prints through CUPS here,
// behind the print action's printer interface.
#pragma once

#include <functional>
#include <memory>

#include "program/print/printer.h"

class QPrintDialog;
class QPrinter;
class QPainter;
class QWidget;

namespace horolux {

class QtCanvas;
class PdfFileJob;

// Shows the print dialog (already set up for the run's printer, first and last
// page 1, "Print to File" offered, owned by the main window) modally; true when accepted. Tests
// replace it to accept or cancel the real dialog without a user.
using PrintDialogRunner = std::function<bool(QPrintDialog& dialog)>;

class QtPrinter final : public Printer {
public:
    // Print dialogs belong to dialogOwner, the main window.
    explicit QtPrinter(QWidget* dialogOwner);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    bool HasDefaultPrinter() override;
    std::optional<PrintedPage> PreviewPage() override;
    bool ChoosePrinter() override;
    bool SetLandscape() override;
    std::optional<std::int32_t> HorizontalResolution() override;
    void RehearsePage(std::int32_t resolution, const DrawPage& draw) override;
    bool BeginJob(const std::string& documentName) override;
    std::int32_t PageHeight() override;
    std::int32_t PageWidth() override;
    Canvas& PageCanvas() override;
    bool EndJob() override;
    void AbortJob() noexcept override;

    // The run's printer, made on first use for the system's default printer:
    // nothing asks the printing system before the user prints.
    QPrinter& device();
    // Drops the printer; the next use makes a new one for the default printer.
    void ReleaseDevice();
    void SetDialogRunnerForTesting(PrintDialogRunner runner); // empty: the real dialog

private:
    // Whether the dialog's "Print to File" was chosen: the page goes into a
    // PDF file of the program's own making, not to the printing system.
    bool PrintsToFile();

    QWidget* dialogOwner_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    std::unique_ptr<PdfFileJob> fileJob_;
    PrintDialogRunner dialogRunner_;
};

} // namespace horolux
