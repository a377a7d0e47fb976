#include "print_action.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/float_checks.h"
#include "qt_canvas.h"

#ifdef HOROLUX_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace horolux {
namespace {

void ReleaseTheProgramsPrinter() {
    ThePrintAction().ReleasePrinter();
}

bool ExecDialog(QPrintDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

// The job stays marked open from its beginning to its end, whatever way the
// action leaves.
class PrintingFlag {
public:
    explicit PrintingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~PrintingFlag() { flag_ = false; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    bool& flag_;
};

// Draws the sheet on a throwaway PDF laid out exactly as the printer's page:
// the same page layout, resolution and kind of paint engine, so the same
// sizes and text measures reach the drawing.
void RehearseDrawing(const QPrinter& printer, int resolution, const DrawSheet& draw) {
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter writer(&scratch);
    writer.setResolution(resolution);
    writer.setPageLayout(printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&writer))
        throw HoroluxError("Printer selected is not valid");
    QtCanvas canvas(painter, writer.logicalDpiY());
    draw(canvas, printer.width(), printer.height(), resolution);
}

// Whether the system took the job just ended. Qt hands the finished page to
// CUPS as the painter ends and drops CUPS's answer, so a queue that refuses
// jobs, a scheduler that has gone or a printer deleted meanwhile would lose
// the page without a word. libcups keeps the status of its last request for
// the thread, and handing over the job is that request.
bool SystemTookTheJob(const QPrinter& printer) {
#ifdef HOROLUX_HAVE_CUPS
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return true; // written to a file: CUPS was not asked
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
#else
    (void)printer;
    return true;
#endif
}

} // namespace

PrintAction::PrintAction() = default;
PrintAction::~PrintAction() = default;

QPrinter& PrintAction::printer() {
    if (!printer_) {
        // HighResolution: the printer's own resolution, not the screen's.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (this == &ThePrintAction())
            qAddPostRoutine(ReleaseTheProgramsPrinter);
    }
    return *printer_;
}

void PrintAction::ReleasePrinter() {
    printer_.reset();
}

void PrintAction::SetDialogRunnerForTesting(PrintDialogRunner runner) {
    dialogRunner_ = std::move(runner);
}

void PrintAction::Run(QWidget* owner, const std::function<void()>& compute, const DrawSheet& draw) {
    // Checked before the dialog: with no default there is nothing to offer.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw HoroluxError("There is no default printer currently selected");

    // A fresh dialog each time; the choices made in it live on in the printer
    // object, not in the dialog. Cancel changes nothing.
    QPrinter& printer = this->printer();
    {
        QPrintDialog dialog(&printer, owner);
        dialog.setMinMax(1, 1);
        const bool accepted = dialogRunner_ ? dialogRunner_(dialog) : ExecDialog(dialog);
        if (!accepted)
            return;
    }
    if (printing_)
        throw HoroluxError("Printing in progress");

    compute();

    // After the dialog, so it overrides any orientation chosen there.
    if (!printer.setPageOrientation(QPageLayout::Landscape))
        throw HoroluxError("Operation not supported on selected printer");

    // Read before the job, with the settings just made.
    if (!printer.isValid())
        throw HoroluxError("Printer selected is not valid");
    const int resolution = printer.resolution();

    // Qt cannot take back a page once its job has begun (abort() is a no-op
    // for CUPS and PDF printers), so the sheet is first drawn on a scratch PDF
    // of the same page, resolution and paint engine. Drawing is deterministic:
    // what fails there fails before any job exists, and nothing comes out.
    RehearseDrawing(printer, resolution, draw);

    // The job has no name of its own.
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        throw HoroluxError("Printer selected is not valid");
    PrintingFlag printing(printing_);

    // The printable area in device pixels, height first.
    const int height = printer.height();
    const int width = printer.width();

    try {
        QtCanvas canvas(painter, printer.logicalDpiY());
        draw(canvas, width, height, resolution);
    } catch (...) {
        // Only an error the rehearsal could not meet (memory running out,
        // say) gets here. Drop the job where the printer allows it.
        printer.abort();
        painter.end();
        throw;
    }

    // Ending the job hands the one page over to the system.
    if (!painter.end() || !SystemTookTheJob(printer))
        throw HoroluxError("Printer selected is not valid");
}

PrintAction& ThePrintAction() {
    static PrintAction action;
    return action;
}

} // namespace horolux
