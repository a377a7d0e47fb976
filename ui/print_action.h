// Printing the dial: one landscape page on a printer chosen in the system's
// print dialog.
#pragma once

#include <functional>
#include <memory>

#include "dial/canvas.h"

class QPrinter;
class QWidget;

namespace horolux {

// Draws the sheet: canvas, width, height (device pixels), horizontal resolution.
using DrawSheet = std::function<void(Canvas&, int width, int height, int resolution)>;

// Shows the print dialog modally for the printer; true when accepted. Tests
// replace it to accept or cancel without a user.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* owner)>;

// The print action. One printer object for the whole run, so that what the
// user chose in the dialog and the landscape orientation stay for the next
// print. Throws HoroluxError with the user's message on failure ("There is no
// default printer currently selected", "Printer selected is not valid",
// "Printing in progress", or what compute throws).
class PrintAction {
public:
    PrintAction();
    ~PrintAction();

    // The dialog (owned by owner), then compute, landscape, resolution, one
    // page drawn by draw. Cancel: nothing computed or printed.
    void Run(QWidget* owner, const std::function<void()>& compute, const DrawSheet& draw);

    QPrinter& printer();
    void SetDialogRunnerForTesting(PrintDialogRunner runner);  // empty: the real dialog

private:
    std::unique_ptr<QPrinter> printer_;
    PrintDialogRunner dialogRunner_;
    bool printing_ = false;
};

// The program's one print action.
PrintAction& ThePrintAction();

}  // namespace horolux
