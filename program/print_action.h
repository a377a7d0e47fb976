// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print action: the order of its steps and checks, and its messages,
// whatever the printer.
#pragma once

#include <functional>

#include "program/printer.h"

namespace horolux {

class PrintAction {
public:
    // Strictly in this order (the messages are in printer_messages.h):
    // 1. no default printer: NoDefaultPrinterMessage;
    // 2. the print dialog; cancel stops here, with nothing computed;
    // 3. a job still open: PrintingInProgressMessage;
    // 4. compute (its own message on a bad input);
    // 5. landscape, overriding the dialog's orientation, else
    //    NoLandscapeMessage;
    // 6. the horizontal resolution, else InvalidPrinterMessage;
    // 7. the page rehearsed where the printer asks for it;
    // 8. the job begun, with no document name, else
    //    InvalidPrinterMessage;
    // 9. the page height, then its width; draw on the page;
    // 10. the job ended with its one page, else
    //    InvalidPrinterMessage.
    // When the drawing fails the job is aborted, so that no half page comes
    // out, and the error goes on to the caller.
    void Run(Printer& printer, const std::function<void()>& compute, const DrawPage& draw);

    // True from the beginning of a job to its end. The system dispatches
    // events while it takes the page in, so another print can be asked for
    // meanwhile.
    bool Printing() const { return printing_; }

private:
    bool printing_ = false;
};

} // namespace horolux
