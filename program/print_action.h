// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print action: the order of its steps and checks, and its messages,
// whatever the printer.
#pragma once

#include <functional>

#include "printer.h"

namespace horolux {

// The print action's messages, also for a printer that finds the same fault
// on its own way (a print dialog that could not make the printer's context).
namespace print_messages {
inline constexpr const char* NoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* NotSupported = "Operation not supported on selected printer";
inline constexpr const char* NotValid = "Printer selected is not valid";
inline constexpr const char* InProgress = "Printing in progress";
} // namespace print_messages

class PrintAction {
public:
    // Strictly in this order:
    // 1. no default printer: "There is no default printer currently selected";
    // 2. check the inputs (their own message on a bad one), so that the user
    //    does not choose a printer only to be told that the latitude is
    //    empty;
    // 3. the print dialog; cancel stops here, with nothing computed;
    // 4. a job still open: "Printing in progress";
    // 5. compute (its own message on a bad input);
    // 6. landscape, overriding the dialog's orientation, else "Operation not
    //    supported on selected printer";
    // 7. the horizontal resolution, else "Printer selected is not valid";
    // 8. the page rehearsed where the printer asks for it;
    // 9. the job begun, with no document name, else "Printer selected is not
    //    valid";
    // 10. the page height, then its width; draw on the page;
    // 11. the job ended with its one page, else "Printer selected is not
    //    valid".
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
