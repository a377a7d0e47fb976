// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as the print action needs it. Each front end implements it with
// its system's printing: the Qt front end through CUPS, Windows with the
// printer's device context. The action decides the order of the steps; a
// printer does each step and says whether it worked. Every error a printer
// throws is a HoroluxError, worded with printer_messages.h, so that the
// report shows the message as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "dial/canvas.h"
#include "dial/paper.h"

namespace horolux {

// Thrown by a printer step when the user cancelled a dialog of the system's
// own on the way (a driver asking for a file name): the print action then
// ends at once, prints nothing and says nothing, as for Cancel in the print
// dialog.
struct PrintCancelled {};

// Draws the sheet: canvas, width and height in device pixels, horizontal
// resolution in dots per inch.
using DrawPage = std::function<void(Canvas& canvas, std::int32_t width, std::int32_t height,
                                    std::int32_t resolution)>;

// One printer object for the whole run: what the user chooses in the print
// dialog (printer, paper, copies) and the landscape orientation stay for the
// next print. A step may also throw HoroluxError with a message of its own,
// for a failure the system describes itself; it throws nothing else.
class Printer {
public:
    virtual ~Printer() = default;

    // Whether the system has a default printer to offer in the dialog.
    virtual bool HasDefaultPrinter() = 0;

    // The page the next print would lay the sheet out on, asked without a
    // dialog: the printer the next dialog opens on (the default printer until
    // the user chooses another), its paper in landscape less its margins, at
    // the resolution the print would use. nullopt without a printer, or where
    // it cannot be asked. Changes nothing of the printer's settings.
    virtual std::optional<PrintedPage> PreviewPage() { return std::nullopt; }

    // Shows the system's print dialog modally, its first and last page set to
    // 1; true when the user accepts it. Cancel changes nothing.
    virtual bool ChoosePrinter() = 0;

    // False when the chosen printer has no settings to turn.
    virtual bool SetLandscape() = 0;

    // Dots per inch across the page (LOGPIXELSX), with the settings now made
    // and before any job; nullopt when the printer cannot be asked.
    virtual std::optional<std::int32_t> HorizontalResolution() = 0;

    // For a printer that cannot take a page back once its job has begun:
    // draws the sheet on a scratch page laid out exactly as the printer's, so
    // that a drawing that fails fails before any job exists. A printer that
    // can abort a job leaves this as it is.
    virtual void RehearsePage(std::int32_t resolution, const DrawPage& draw) {
        (void)resolution;
        (void)draw;
    }

    // Begins a job of one page with the given document name; false when the
    // printer cannot be opened.
    virtual bool BeginJob(const std::string& documentName) = 0;

    // The job's printable area in device pixels (VERTRES and HORZRES).
    virtual std::int32_t PageHeight() = 0;
    virtual std::int32_t PageWidth() = 0;

    // The page to draw on, while the job is open.
    virtual Canvas& PageCanvas() = 0;

    // Ends the page and the job and hands them to the system; false when the
    // system did not take them.
    virtual bool EndJob() = 0;

    // Drops the open job, so that no half-drawn page comes out where the
    // printer allows it.
    virtual void AbortJob() noexcept = 0;
};

} // namespace horolux
