// Printing the dial: one landscape page on a printer chosen in the system's
// print dialog.
#pragma once

#include <functional>
#include <memory>

#include "dial/canvas.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace horolux {

// Draws the sheet: canvas, width, height (device pixels), horizontal resolution.
using DrawSheet = std::function<void(Canvas&, int width, int height, int resolution)>;

// Shows the print dialog (already set up for the run's printer, first and last
// page 1, owned by the window that asked) modally; true when accepted. Tests
// replace it to accept or cancel the real dialog without a user.
using PrintDialogRunner = std::function<bool(QPrintDialog& dialog)>;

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
    // page drawn by draw. Cancel: nothing computed or printed. When draw
    // fails, the job is aborted so that no half-drawn page comes out, and the
    // error goes on to the caller.
    void Run(QWidget* owner, const std::function<void()>& compute, const DrawSheet& draw);

    // The run's printer, made on first use for the system's default printer.
    QPrinter& printer();
    // Drops the printer object; the next use makes a new one for the default
    // printer. The program's action does this as the application object goes,
    // while Qt's printing support is still there.
    void ReleasePrinter();
    void SetDialogRunnerForTesting(PrintDialogRunner runner); // empty: the real dialog

private:
    std::unique_ptr<QPrinter> printer_;
    PrintDialogRunner dialogRunner_;
    bool printing_ = false;
};

// The program's one print action.
PrintAction& ThePrintAction();

} // namespace horolux
