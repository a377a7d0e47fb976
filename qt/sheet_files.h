// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet written into a file instead of onto a printer: a PDF as the
// print dialog's "Print to File" writes it, and the command line's PDF, SVG
// and PNG files. A file is written under a temporary name in its own folder
// and renamed once whole, so a failure never leaves a partial file behind.
#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <string>

#include "core/error.h"
#include "dial/paper.h"
#include "program/command_line/command_line_run.h"
#include "program/command_line/sheet_format.h"
#include "program/print/printer.h"
#include "qt/qt_canvas.h"

namespace horolux {

// One PDF page being drawn: opened at construction, put in place by Finish,
// dropped without a trace when destroyed before.
class PdfFileJob {
public:
    // Throws FileNotWrittenError when the file cannot be made there.
    PdfFileJob(const QString& path, const QPageLayout& layout, int resolution,
               const QString& title);
    ~PdfFileJob();
    PdfFileJob(const PdfFileJob&) = delete;
    PdfFileJob& operator=(const PdfFileJob&) = delete;

    Canvas& PageCanvas() { return *canvas_; }
    // The page's drawable area in device pixels.
    int Width() const { return writer_->width(); }
    int Height() const { return writer_->height(); }

    // Ends the page and puts the whole file in place; throws
    // FileNotWrittenError (a full disk, say), and then no file is left.
    void Finish();

private:
    QString path_;
    QSaveFile file_;
    // The page is written here first, and the file whole at Finish, with
    // the request not to scale it (program/print/pdf_print_scaling.h).
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The command line's sheet: one landscape page of the paper at the sheet's
// true size, drawn by draw. PDF and SVG are laid out at SheetResolution;
// PNG at dotsPerInch. Throws FileNotWrittenError (program/command_line/command_line_run.h); a
// drawing's own error goes on to the caller, and nothing is left behind either way.
void WriteSheetFile(const QString& path, SheetFormat format, PaperKind paper, int dotsPerInch,
                    const QString& title, const DrawPage& draw);

// The same sheet as the bytes of its file, for standard output.
QByteArray SheetFileBytes(SheetFormat format, PaperKind paper, int dotsPerInch,
                          const QString& title, const DrawPage& draw);

} // namespace horolux
