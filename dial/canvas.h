// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the dial is drawn on: a bitmap, a PDF or a printer page.
//
// Coordinates are device pixels, origin top-left, y down. Only these operations
// are used by the dial, and it relies on exactly the behaviour stated here.
#pragma once

#include <cstdint>
#include <string>

namespace horolux {

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

enum class PenStyle { Solid, Dotted };

class Canvas {
public:
    virtual ~Canvas() = default;

    // Fills rectangles and ellipses and, the brush being solid, is the opaque
    // background behind text.
    virtual void SetBrushColor(Color color) = 0;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    // In device pixels, whatever the device's resolution.
    virtual void SetPenWidth(std::int32_t pixels) = 0;
    // In typographic points; the canvas converts to its device's pixels.
    // Changing the size or the weight leaves the font's other attributes.
    virtual void SetFontSize(std::int32_t points) = 0;
    virtual void SetFontBold(bool bold) = 0;

    virtual void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) = 0;
    // Outline with the pen, interior with the brush, inscribed in the box.
    virtual void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) = 0;
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    // Line from the current point; (x, y) becomes the current point.
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    // The part of the ellipse inscribed in the box that runs counter-clockwise
    // as seen on the sheet from the ray through (startX, startY) to the ray
    // through (endX, endY); the points only give directions from the box's
    // centre. Coinciding rays draw the whole ellipse.
    virtual void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                     std::int32_t startX, std::int32_t startY, std::int32_t endX,
                     std::int32_t endY) = 0;
    // The text's cell with its top-left corner at (x, y), on an opaque
    // background of the brush colour. (Not named TextOut: that is a macro in
    // the Windows headers.)
    virtual void WriteText(std::int32_t x, std::int32_t y, const std::string& text) = 0;
    virtual std::int32_t TextWidth(const std::string& text) = 0;
    virtual std::int32_t TextHeight(const std::string& text) = 0;
};

} // namespace horolux
