#include "bitmap_view.h"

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

void BitmapView::FitBitmap() {
    if (bitmap_.size() == size())
        return;
    if (width() <= 0 || height() <= 0) {
        bitmap_ = QImage();
        return;
    }
    bitmap_ = QImage(size(), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
}

void BitmapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), bitmap_, event->rect());
    // The bitmap follows the control's size, but a control that grew since the
    // last resize handling must not show stale screen contents.
    const QRegion uncovered = QRegion(event->rect()) - QRegion(bitmap_.rect());
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, Qt::white);
}

} // namespace horolux
