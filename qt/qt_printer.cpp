// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_printer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>
#include <string>

#include "core/error.h"
#include "program/command_line/sheet_format.h"
#include "program/print/printer_messages.h"
#include "qt/qt_canvas.h"
#include "qt/sheet_files.h"

#ifdef HOROLUX_HAVE_CUPS
#include <cups/cups.h>

#include "qt/cups_queue.h"
#endif

namespace horolux {
namespace {

bool ExecDialog(QPrintDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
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

// The resolution the page is laid out at: the queue's own. Every width in the
// drawing is in printer dots (an hour line is 4 dots), so it must be the
// dots the printer really prints; Qt's HighResolution printer says 1200 dpi
// for every CUPS queue, which would draw each line a quarter to half as thick
// as designed. A queue that states no resolution gets 600 dpi, the usual
// resolution of office printers. A printer that writes a file keeps Qt's.
std::optional<int> QueueResolution(const QPrinter& printer) {
#ifdef HOROLUX_HAVE_CUPS
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return std::nullopt;
    return QueueDefaultResolution(printer.printerName().toStdString())
        .value_or(UnstatedQueueResolution);
#else
    (void)printer;
    return std::nullopt;
#endif
}

// A PDF file is laid out as for a printer of SheetResolution: its lines are
// as many dots wide as on paper from an office printer (an hour line 0.96 pt),
// not the hair-thin lines of Qt's 1200 dpi.
bool WritesAFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

QtPrinter::QtPrinter(QWidget* dialogOwner) : dialogOwner_(dialogOwner) {}

QtPrinter::~QtPrinter() {
    AbortJob();
}

QPrinter& QtPrinter::device() {
    if (!printer_) {
        // HighResolution: the printer's own resolution, not the screen's.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

void QtPrinter::ReleaseDevice() {
    AbortJob();
    printer_.reset();
}

void QtPrinter::SetDialogRunnerForTesting(PrintDialogRunner runner) {
    dialogRunner_ = std::move(runner);
}

bool QtPrinter::HasDefaultPrinter() {
    if (!QPrinterInfo::defaultPrinter().isNull())
        return true;
#ifdef HOROLUX_HAVE_CUPS
    // Qt lists no printers both when there are none and when the printing
    // system cannot be asked; only the first means there is no default.
    if (const std::optional<std::string> failure = PrinterListFailure())
        throw HoroluxError(*failure);
#endif
    return false;
}

std::optional<PrintedPage> QtPrinter::PreviewPage() {
    // A file chosen in the last dialog is written on the run's printer's
    // page at SheetResolution.
    if (printer_ && WritesAFile(*printer_)) {
        QPageLayout layout = printer_->pageLayout();
        layout.setOrientation(QPageLayout::Landscape);
        const QRect area = layout.paintRectPixels(SheetResolution);
        return PrintedPage{area.width(), area.height(), SheetResolution};
    }
    // The printer the next dialog opens on (the one chosen last, else the
    // default), asked afresh: the dialog sets the run's printer to that
    // printer's paper as the printing system states it now.
    const QPrinterInfo info = printer_ ? QPrinterInfo::printerInfo(printer_->printerName())
                                       : QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return std::nullopt;
    // As the print lays it out: landscape, at the queue's resolution (as
    // HorizontalResolution sets it), the paper less the margins.
    QPageLayout layout = printer.pageLayout();
#ifdef HOROLUX_HAVE_CUPS
    // Qt keeps the paper a queue had when Qt first asked; the dialog takes
    // the queue's paper as the printing system states it now.
    if (const std::optional<MediaSizeMm> media =
            QueueDefaultMedia(printer.printerName().toStdString()))
        layout.setPageSize(QPageSize(QSizeF(media->width, media->length), QPageSize::Millimeter));
#endif
    layout.setOrientation(QPageLayout::Landscape);
    const int resolution = QueueResolution(printer).value_or(printer.resolution());
    const QRect area = layout.paintRectPixels(resolution);
    return PrintedPage{area.width(), area.height(), resolution};
}

bool QtPrinter::ChoosePrinter() {
    // A fresh dialog each time; the choices made in it live on in the printer
    // object, not in the dialog.
    QPrintDialog dialog(&device(), dialogOwner_);
    dialog.setMinMax(1, 1);
    // One page, always whole: no page range, no selection, no current page,
    // no collation. A PDF file instead of a printer is offered, for those
    // without one. (After the page limits, which turn the page range on.)
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialogRunner_ ? dialogRunner_(dialog) : ExecDialog(dialog);
}

bool QtPrinter::SetLandscape() {
    return device().setPageOrientation(QPageLayout::Landscape);
}

std::optional<std::int32_t> QtPrinter::HorizontalResolution() {
    QPrinter& printer = device();
    if (WritesAFile(printer))
        return SheetResolution;
    if (!printer.isValid())
        return std::nullopt;
    // Set before the rehearsal and the job, so that the page size in device
    // pixels and the font heights follow it too.
    if (const std::optional<int> resolution = QueueResolution(printer))
        printer.setResolution(*resolution);
    return printer.resolution();
}

// Qt cannot take back a page once its job has begun (abort() is a no-op for
// CUPS and PDF printers), so the sheet is first drawn on a scratch PDF of the
// same page layout, resolution and kind of paint engine, so that the same
// sizes and text measures reach the drawing. Drawing is deterministic: what
// fails there fails before any job exists, and nothing comes out.
void QtPrinter::RehearsePage(std::int32_t resolution, const DrawPage& draw) {
    // A file is written under a temporary name and dropped on failure: there
    // is nothing to take back.
    if (PrintsToFile())
        return;
    const QPrinter& printer = device();
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter writer(&scratch);
    writer.setResolution(resolution);
    writer.setPageLayout(printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&writer))
        throw HoroluxError(std::string(InvalidPrinterMessage));
    QtCanvas canvas(painter, writer.logicalDpiY());
    draw(canvas, printer.width(), printer.height(), resolution);
}

bool QtPrinter::PrintsToFile() {
    return WritesAFile(device());
}

bool QtPrinter::BeginJob(const std::string& documentName) {
    QPrinter& printer = device();
    printer.setDocName(QString::fromStdString(documentName));
    if (PrintsToFile()) {
        // Throws the file's own message when it cannot be made there.
        fileJob_ = std::make_unique<PdfFileJob>(printer.outputFileName(), printer.pageLayout(),
                                                SheetResolution, printer.docName());
        return true;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer))
        return false;
    canvas_ = std::make_unique<QtCanvas>(*painter, printer.logicalDpiY());
    painter_ = std::move(painter);
    return true;
}

std::int32_t QtPrinter::PageHeight() {
    return fileJob_ ? fileJob_->Height() : device().height();
}

std::int32_t QtPrinter::PageWidth() {
    return fileJob_ ? fileJob_->Width() : device().width();
}

Canvas& QtPrinter::PageCanvas() {
    if (fileJob_)
        return fileJob_->PageCanvas();
    if (!canvas_)
        throw HoroluxError(std::string(InvalidPrinterMessage));
    return *canvas_;
}

bool QtPrinter::EndJob() {
    if (fileJob_) {
        const std::unique_ptr<PdfFileJob> job = std::move(fileJob_);
        job->Finish(); // throws the file's own message
        return true;
    }
    canvas_.reset();
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    // Ending the job hands the one page over to the system.
    if (!ended)
        return false;
    if (SystemTookTheJob(device()))
        return true;
#ifdef HOROLUX_HAVE_CUPS
    // A queue set to refuse jobs says why; the printer itself is fine.
    if (const std::optional<std::string> refusal = JobRefusal(device().printerName().toStdString()))
        throw HoroluxError(*refusal);
#endif
    return false;
}

void QtPrinter::AbortJob() noexcept {
    fileJob_.reset(); // its temporary file goes with it
    if (!painter_)
        return;
    // Only an error the rehearsal could not meet (memory running out, say)
    // gets here. Drop the job where the printer allows it.
    canvas_.reset();
    if (printer_)
        printer_->abort();
    painter_->end();
    painter_.reset();
}

} // namespace horolux
