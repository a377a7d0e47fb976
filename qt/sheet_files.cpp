// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/sheet_files.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QSvgGenerator>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "program/print/pdf_print_scaling.h"

namespace horolux {
namespace {

[[noreturn]] void ThrowNotWritten(const QString& path, const QString& reason) {
    throw FileNotWrittenError(FileNotWrittenMessage(path.toStdString(), reason.toStdString()));
}

// A sheet's bytes that could not be made, before there is a file to name:
// the reason, which the caller gives with the file's name.
class SheetNotMade : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes make() gives; its failure reported as the file's.
QByteArray MadeFor(const QString& path, const std::function<QByteArray()>& make) {
    try {
        return make();
    } catch (const SheetNotMade& error) {
        ThrowNotWritten(path, QString::fromUtf8(error.what()));
    }
}

void Open(QSaveFile& file, const QString& path) {
    // A file that cannot be renamed over (on a file system without renaming,
    // say) is still never written in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        ThrowNotWritten(path, file.errorString());
}

void Commit(QSaveFile& file, const QString& path) {
    if (!file.commit())
        ThrowNotWritten(path, file.errorString());
}

QPageLayout LandscapeLayout(PaperKind paper) {
    const QPageSize size(paper == PaperKind::Letter ? QPageSize::Letter : QPageSize::A4);
    // No margins: the file is the sheet itself, at its true size.
    return QPageLayout(size, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

// The generator gives the size as whole pixels at its resolution, which
// misses the paper by a few hundredths of a millimetre (297.011 mm for A4 at
// 300 dpi); a plotter or a laser cutter takes the size as it stands. The
// header is written again with the paper's exact size, over a view box of the
// same scale, so one unit stays one dot of SheetResolution.
QByteArray WithExactSize(QByteArray svg, const Paper& sheet) {
    const qsizetype start = svg.indexOf("<svg ");
    const qsizetype end = start < 0 ? -1 : svg.indexOf('>', start);
    if (end < 0)
        return svg;
    const auto number = [](double value) { return QByteArray::number(value, 'f', 3); };
    const double unitsPerMillimetre = SheetResolution / 25.4;
    const QByteArray header = "<svg width=\"" + number(sheet.widthMm) + "mm\" height=\"" +
                              number(sheet.heightMm) + "mm\"\n viewBox=\"0 0 " +
                              number(sheet.widthMm * unitsPerMillimetre) + " " +
                              number(sheet.heightMm * unitsPerMillimetre) + "\"";
    const qsizetype namespaces = svg.indexOf(" xmlns=", start);
    if (namespaces < 0 || namespaces > end)
        return svg;
    return svg.replace(start, namespaces - start, header);
}

QByteArray SvgBytes(PaperKind paper, const QString& title, const DrawPage& draw) {
    const Paper& sheet = PaperOf(paper);
    const DotSize dots = SheetDots(sheet, SheetResolution);
    const int width = dots.width;
    const int height = dots.height;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(SheetResolution);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg))
            throw SheetNotMade("the SVG could not be started");
        QtCanvas canvas(painter, SheetResolution);
        draw(canvas, width, height, SheetResolution);
    }
    return WithExactSize(buffer.data(), sheet);
}

QByteArray PngBytes(PaperKind paper, int dotsPerInch, const DrawPage& draw) {
    const DotSize dots = SheetDots(PaperOf(paper), dotsPerInch);
    QImage image(dots.width, dots.height, QImage::Format_RGB32);
    if (image.isNull())
        throw SheetNotMade("not enough memory for the picture");
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QtCanvas canvas(painter, dotsPerInch);
        draw(canvas, image.width(), image.height(), dotsPerInch);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw SheetNotMade("the PNG could not be made");
    return bytes;
}

// The whole file written under a temporary name and put in place.
void SaveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    Open(file, path);
    if (file.write(bytes) != bytes.size())
        ThrowNotWritten(path, file.errorString());
    Commit(file, path);
}

} // namespace

PdfFileJob::PdfFileJob(const QString& path, const QPageLayout& layout, int resolution,
                       const QString& title)
    : path_(path), file_(path), buffer_(&bytes_) {
    Open(file_, path_);
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(resolution);
    writer_->setPageLayout(layout);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Horolux"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        ThrowNotWritten(path_, file_.errorString());
    canvas_ = std::make_unique<QtCanvas>(*painter_, writer_->logicalDpiY());
}

PdfFileJob::~PdfFileJob() {
    canvas_.reset();
    if (painter_ && painter_->isActive())
        painter_->end();
    // QSaveFile removes its temporary file unless committed.
    file_.cancelWriting();
}

void PdfFileJob::Finish() {
    canvas_.reset();
    const bool ended = painter_->end();
    if (!ended)
        ThrowNotWritten(path_, file_.errorString());
    const std::string pdf = WithoutPrintScaling(
        std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
    if (file_.write(pdf.data(), static_cast<qint64>(pdf.size())) != static_cast<qint64>(pdf.size()))
        ThrowNotWritten(path_, file_.errorString());
    Commit(file_, path_);
}

void WriteSheetFile(const QString& path, SheetFormat format, PaperKind paper, int dotsPerInch,
                    const QString& title, const DrawPage& draw) {
    switch (format) {
    case SheetFormat::Svg:
        SaveWhole(path, MadeFor(path, [&] { return SvgBytes(paper, title, draw); }));
        return;
    case SheetFormat::Png:
        SaveWhole(path, MadeFor(path, [&] { return PngBytes(paper, dotsPerInch, draw); }));
        return;
    case SheetFormat::Pdf:
        break;
    }
    PdfFileJob job(path, LandscapeLayout(paper), SheetResolution, title);
    draw(job.PageCanvas(), job.Width(), job.Height(), SheetResolution);
    job.Finish();
}

namespace {

// The sheet's file as bytes, in any format.
QByteArray SheetBytes(SheetFormat format, PaperKind paper, int dotsPerInch, const QString& title,
                      const DrawPage& draw) {
    switch (format) {
    case SheetFormat::Svg:
        return SvgBytes(paper, title, draw);
    case SheetFormat::Png:
        return PngBytes(paper, dotsPerInch, draw);
    case SheetFormat::Pdf:
        break;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(SheetResolution);
        writer.setPageLayout(LandscapeLayout(paper));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Horolux"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw SheetNotMade("the PDF could not be started");
        {
            QtCanvas canvas(painter, writer.logicalDpiY());
            draw(canvas, writer.width(), writer.height(), SheetResolution);
        }
        painter.end();
    }
    const std::string pdf = WithoutPrintScaling(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
}

} // namespace

QByteArray SheetFileBytes(SheetFormat format, PaperKind paper, int dotsPerInch,
                          const QString& title, const DrawPage& draw) {
    return MadeFor(QString::fromUtf8(StandardOutputName.data(),
                                     static_cast<qsizetype>(StandardOutputName.size())),
                   [&] { return SheetBytes(format, paper, dotsPerInch, title, draw); });
}

} // namespace horolux
