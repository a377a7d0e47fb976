// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dial's canvas over a QPainter: one render path for the preview bitmap,
// PDF files and printer pages alike.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPointF>

#include "dial/canvas.h"

class QPainter;

namespace horolux {

class QtCanvas final : public Canvas {
public:
    // painter must be active on its device for the canvas's whole life and
    // draw in the device's own pixels (no transform), so that pen widths are
    // device pixels. Antialiasing is the caller's choice.
    // verticalResolution is the device's vertical dots per inch, used to turn
    // font sizes in points into pixel heights so that text keeps its physical
    // size on the screen and on a 600 or 1200 dpi printer alike.
    QtCanvas(QPainter& painter, int verticalResolution);

    void SetBrushColor(Color color) override;
    void SetPenColor(Color color) override;
    void SetPenStyle(PenStyle style) override;
    void SetPenWidth(std::int32_t pixels) override;
    void SetFontSize(std::int32_t points) override;
    void SetFontBold(bool bold) override;
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startX, std::int32_t startY, std::int32_t endX,
             std::int32_t endY) override;
    void WriteText(std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t TextWidth(const std::string& text) override;
    std::int32_t TextHeight(const std::string& text) override;

private:
    void ApplyPen();
    void ApplyFont();

    QPainter& painter_;
    int verticalResolution_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QPointF current_; // the pen's position for LineTo
};

} // namespace horolux
