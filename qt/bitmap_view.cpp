// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/bitmap_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace horolux {

BitmapView::BitmapView(QWidget* parent) : QWidget(parent) {
    // The bitmap covers the whole control: nothing beneath needs painting, so
    // refreshing the picture never repaints the window that draws it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& BitmapView::Bitmap() {
    if (bitmap_.isNull())
        FitBitmap();
    return bitmap_;
}

qreal BitmapView::DevicePixelRatio() const {
    return devicePixelRatioF();
}

void BitmapView::FitBitmap() {
    const qreal ratio = DevicePixelRatio();
    const QSize pixels = size() * ratio;
    if (bitmap_.size() == pixels && bitmap_.devicePixelRatio() == ratio)
        return;
    if (pixels.width() <= 0 || pixels.height() <= 0) {
        bitmap_ = QImage();
        return;
    }
    bitmap_ = QImage(pixels, QImage::Format_RGB32);
    bitmap_.setDevicePixelRatio(ratio);
    bitmap_.fill(Qt::white);
}

void BitmapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The part asked for, taken from the bitmap's own pixels.
    const qreal ratio = bitmap_.isNull() ? 1.0 : bitmap_.devicePixelRatio();
    const QRectF rect(event->rect());
    painter.drawImage(rect, bitmap_, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
    // The bitmap follows the control's size, but a control that grew since the
    // last resize handling must not show stale screen contents.
    const QRect shown(QPoint(0, 0), bitmap_.deviceIndependentSize().toSize());
    const QRegion uncovered = QRegion(event->rect()) - QRegion(shown);
    for (const QRect& part : uncovered)
        painter.fillRect(part, Qt::white);
}

} // namespace horolux
