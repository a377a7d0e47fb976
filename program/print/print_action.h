// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print action: the order of its steps and checks, and its messages,
// whatever the printer.
#pragma once

#include <functional>

#include "program/print/printer.h"

namespace horolux {

class PrintAction {
public:
    // Strictly in this order (the messages are in printer_messages.h):
    // 1. no default printer: NoDefaultPrinterMessage;
    // 2. check the inputs (their own message on a bad one), so that the user
    //    does not choose a printer only to be told that the latitude is
    //    empty: the model reads them here, once, into the request that step
    //    5 computes from;
    // 3. the print dialog; cancel stops here, with nothing computed;
    // 4. a job still open: PrintingInProgressMessage;
    // 5. compute (its own message on a bad input);
    // 6. landscape, overriding the dialog's orientation, else
    //    NoLandscapeMessage;
    // 7. the horizontal resolution, else InvalidPrinterMessage;
    // 8. the page rehearsed where the printer asks for it;
    // 9. the job begun, with no document name, else InvalidPrinterMessage;
    // 10. the page height, then its width; draw on the page;
    // 11. the job ended with its one page, else InvalidPrinterMessage.
    // When the drawing fails the job is aborted, so that no half page comes
    // out, and the error goes on to the caller. A step that throws
    // PrintCancelled (the user cancelled the driver's own dialog) ends the
    // action silently.
    void Run(Printer& printer, const std::function<void()>& check,
             const std::function<void()>& compute, const DrawPage& draw);

    // True from the beginning of a job (just before it is asked for) to its
    // end. The system dispatches events while it takes the page in, so
    // another print can be asked for meanwhile.
    bool Printing() const { return printing_; }

private:
    bool printing_ = false;
};

} // namespace horolux
