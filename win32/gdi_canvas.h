// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dial's canvas on a Windows device context: the preview's DIB and the
// printer's page are drawn by the same code.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "dial/canvas.h"

namespace horolux::win32 {

// A GDI call that failed while drawing: its name and the system's error code.
// A print job that meets one is abandoned, so no half page comes out.
class GdiError : public std::runtime_error {
public:
    explicit GdiError(const char* call);
};

// Draws with GDI on a device context that the caller owns and keeps alive for
// the canvas's lifetime. The canvas selects its own pen, brush and font into
// the context and puts the context's previous objects back when it goes.
//
// What it promises beyond the Canvas interface:
// - pens are geometric with flat ends, exactly the width asked for in device
//   pixels, the one-pixel pen the cosmetic one; the dotted pen is the cosmetic
//   alternate-pixel pen;
// - Arc is GDI's own, counter-clockwise as seen on the device;
// - fonts are Tahoma of height -FontPixels(points, LOGPIXELSY) (the rule of
//   every canvas, dial/font_size.h), the character height, so text keeps its
//   physical size on every device;
// - text cells are opaque in the brush colour, in the default text colour.
class GdiCanvas final : public Canvas {
public:
    // verticalResolution: the device's LOGPIXELSY, which converts points to
    // pixels.
    GdiCanvas(HDC dc, int verticalResolution);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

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

    // The font's character height in pixels for a size in points on a device
    // of this vertical resolution, as GDI wants it (negative: without the
    // internal leading).
    static int FontHeight(std::int32_t points, int verticalResolution);

private:
    void ReplacePen();
    void ReplaceBrush();
    void ReplaceFont();
    SIZE Measure(const std::string& text);

    HDC dc_;
    int verticalResolution_;
    Color penColor_ = Black;
    PenStyle penStyle_ = PenStyle::Solid;
    std::int32_t penWidth_ = 1;
    Color brushColor_ = White;
    std::int32_t fontPoints_ = 8;
    bool bold_ = false;

    // Every pen and font made is kept until the canvas goes: the dial turns
    // bold on and off and changes sizes for each hour label, and making a
    // font anew each time costs more than drawing the label.
    struct MadePen {
        Color color;
        PenStyle style;
        std::int32_t width;
        HPEN pen;
    };
    struct MadeFont {
        std::int32_t points;
        bool bold;
        HFONT font;
    };
    std::vector<MadePen> pens_;
    std::vector<MadeFont> fonts_;
    HBRUSH brush_ = nullptr;
    HGDIOBJ previousPen_ = nullptr;
    HGDIOBJ previousBrush_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    int savedState_ = 0;
    bool rasterDisplay_ = true; // a screen or a bitmap, not a printer
};

// UTF-8 (the program's texts) to UTF-16 (the W API's).
std::wstring Widen(const std::string& text);
// UTF-16 to UTF-8.
std::string Narrow(const std::wstring& text);

} // namespace horolux::win32
