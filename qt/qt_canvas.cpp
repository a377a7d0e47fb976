// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dial/font_size.h"

namespace horolux {
namespace {

// The canvas's coordinates name pixels. A line runs through the centres of the
// pixels it joins; a box (left, top, right, bottom) covers the pixels from left
// to right - 1 and from top to bottom - 1, its right and bottom edges excluded,
// and the outline of an ellipse or arc in it runs through the centres of its
// outermost pixels. Text and filled rectangles cover whole pixels from their
// top-left corner.
QPointF PixelCentre(std::int32_t x, std::int32_t y) {
    return {x + 0.5, y + 0.5};
}

QRectF OutlineBox(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    return {left + 0.5, top + 0.5, double(right) - double(left) - 1.0,
            double(bottom) - double(top) - 1.0};
}

QColor ToQColor(Color c) {
    return {c.red, c.green, c.blue};
}

// The parametric angle on an ellipse of semi-axes a (across) and b (down) of
// the point the ray from the centre through (dx, dyUp) meets; Qt's arcs are
// given in parametric angles, the canvas's in ray directions.
double ParametricDegrees(double dx, double dyUp, double a, double b) {
    return std::atan2(a * dyUp, b * dx) * (180.0 / std::numbers::pi);
}

// The sheet's typeface, built into the program, loaded on the first canvas;
// empty when it cannot be loaded, and then the painter's own font is used.
const QString& SheetFamily() {
    static const QString family = [] {
        const int regular =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, int verticalResolution)
    : painter_(painter), verticalResolution_(verticalResolution),
      // Flat ends: a line stops exactly at its end point and dots stay apart.
      // (Round ends would also send every wide line through Qt's general
      // stroker, five times slower when antialiased.)
      pen_(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin),
      brush_(Qt::white, Qt::SolidPattern), font_(painter.font()) {
    // The same letters on every computer, fonts installed or not.
    if (!SheetFamily().isEmpty())
        font_.setFamily(SheetFamily());
    // Widths are device pixels: the painter must not scale them.
    pen_.setCosmetic(false);
    painter_.setBackgroundMode(Qt::TransparentMode);
    ApplyPen();
    painter_.setBrush(brush_);
    ApplyFont();
}

void QtCanvas::ApplyPen() {
    painter_.setPen(pen_);
}

void QtCanvas::ApplyFont() {
    painter_.setFont(font_);
}

void QtCanvas::SetBrushColor(Color color) {
    brush_ = QBrush(ToQColor(color), Qt::SolidPattern);
    painter_.setBrush(brush_);
}

void QtCanvas::SetPenColor(Color color) {
    pen_.setColor(ToQColor(color));
    ApplyPen();
}

void QtCanvas::SetPenStyle(PenStyle style) {
    pen_.setStyle(style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    ApplyPen();
}

void QtCanvas::SetPenWidth(std::int32_t pixels) {
    // Width 0 is Qt's one-pixel hairline, as it is the system's thinnest pen.
    pen_.setWidth(std::max<std::int32_t>(pixels, 0));
    ApplyPen();
}

void QtCanvas::SetFontSize(std::int32_t points) {
    font_.setPixelSize(FontPixels(points, verticalResolution_));
    ApplyFont();
}

void QtCanvas::SetFontBold(bool bold) {
    font_.setBold(bold);
    ApplyFont();
}

void QtCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    if (right <= left || bottom <= top)
        return;
    painter_.fillRect(QRectF(left, top, double(right) - double(left), double(bottom) - double(top)),
                      brush_);
}

void QtCanvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) {
    painter_.drawEllipse(OutlineBox(left, top, right, bottom));
}

void QtCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    current_ = PixelCentre(x, y);
}

void QtCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const QPointF to = PixelCentre(x, y);
    painter_.drawLine(current_, to);
    current_ = to;
}

void QtCanvas::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                   std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY) {
    const QRectF box = OutlineBox(left, top, right, bottom).normalized();
    // The rays start at the box's centre, in the canvas's own coordinates.
    const double cx = (double(left) + double(right)) / 2.0;
    const double cy = (double(top) + double(bottom)) / 2.0;
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    const double start = ParametricDegrees(startX - cx, cy - startY, a, b);
    const double end = ParametricDegrees(endX - cx, cy - endY, a, b);
    // Counter-clockwise from start to end; coinciding rays make a full turn.
    double span = std::fmod(end - start, 360.0);
    if (span <= 0.0)
        span += 360.0;

    // A path keeps the angles exact; drawArc would round them to 1/16 degree,
    // several pixels on a large printer page.
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.setBrush(brush_);
}

void QtCanvas::WriteText(std::int32_t x, std::int32_t y, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    // The cell is opaque in the brush colour, as on the system's canvases.
    painter_.fillRect(QRectF(x, y, metrics.horizontalAdvance(qtext), metrics.height()), brush_);
    // The text keeps the canvas's default colour whatever the pen is.
    painter_.setPen(QPen(Qt::black));
    painter_.drawText(QPointF(x, double(y) + metrics.ascent()), qtext);
    ApplyPen();
}

std::int32_t QtCanvas::TextWidth(const std::string& text) {
    return painter_.fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

std::int32_t QtCanvas::TextHeight(const std::string& /*text*/) {
    // The cell's height is the font's, whatever the characters.
    return painter_.fontMetrics().height();
}

} // namespace horolux
