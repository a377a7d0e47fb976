// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/print/print_action.h"

#include <string>

#include "core/error.h"
#include "program/print/printer_messages.h"

namespace horolux {
namespace {

// The job stays marked open from its beginning to its end, whatever way the
// action leaves.
class JobOpen {
public:
    explicit JobOpen(bool& flag) : flag_(flag) { flag_ = true; }
    ~JobOpen() { flag_ = false; }
    JobOpen(const JobOpen&) = delete;
    JobOpen& operator=(const JobOpen&) = delete;

private:
    bool& flag_;
};

} // namespace

void PrintAction::Run(Printer& printer, const std::function<void()>& check,
                      const std::function<void()>& compute, const DrawPage& draw) {
    // Checked before the dialog: with no default there is nothing to offer,
    // and with a refused input nothing to print.
    if (!printer.HasDefaultPrinter())
        throw HoroluxError(std::string(NoDefaultPrinterMessage));
    check();
    if (!printer.ChoosePrinter())
        return;
    if (printing_)
        throw HoroluxError(std::string(PrintingInProgressMessage));

    compute();

    // After the dialog, so it overrides any orientation chosen there.
    if (!printer.SetLandscape())
        throw HoroluxError(std::string(NoLandscapeMessage));
    const std::optional<std::int32_t> resolution = printer.HorizontalResolution();
    if (!resolution)
        throw HoroluxError(std::string(InvalidPrinterMessage));

    printer.RehearsePage(*resolution, draw);

    // Open already while the job is asked for: a driver may show a dialog of
    // its own then, and the windows behind it still take clicks.
    JobOpen open(printing_);
    try {
        if (!printer.BeginJob(std::string()))
            throw HoroluxError(std::string(InvalidPrinterMessage));
        try {
            const std::int32_t height = printer.PageHeight();
            const std::int32_t width = printer.PageWidth();
            draw(printer.PageCanvas(), width, height, *resolution);
        } catch (...) {
            printer.AbortJob();
            throw;
        }
        if (!printer.EndJob())
            throw HoroluxError(std::string(InvalidPrinterMessage));
    } catch (const PrintCancelled&) {
        // The user said no in the driver's own dialog: nothing to report.
    }
}

} // namespace horolux
