// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's image control: shows one bitmap, one to one, and nothing else.
#pragma once

#include <QImage>
#include <QWidget>

namespace horolux {

class BitmapView : public QWidget {
    Q_OBJECT

public:
    explicit BitmapView(QWidget* parent = nullptr);

    // The bitmap, made the control's size first when there is none yet (so a
    // paint that comes before any resize still draws at the right size). Null
    // while the control has no area. It has the screen's own pixels: the
    // control's size times the device pixel ratio, which it carries, so that
    // on a high-DPI screen it is shown one to one and stays crisp.
    QImage& Bitmap();

    // Gives the bitmap the control's current size in device pixels; its
    // content is then white until the next drawing.
    void FitBitmap();

    // Device pixels per pixel of the control on its screen (2 at a scale of 2).
    qreal DevicePixelRatio() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
};

} // namespace horolux
