// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/gdi_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "dial/font_size.h"

namespace horolux::win32 {
namespace {

COLORREF ToColorRef(Color c) {
    return RGB(c.red, c.green, c.blue);
}

// The typeface of the dial's texts on every device. Windows has it everywhere,
// and it is the windows' own face.
constexpr wchar_t kFaceName[] = L"Tahoma";

// A wide arc's band is filled as a polygon with a corner about every this
// many pixels along it: closer than the eye can tell from the curve.
constexpr double kArcStepLength = 4.0;
constexpr int kMaxArcSteps = 8192;

// Adds a newly made GDI object to the list that keeps it; the object is
// deleted if the list cannot take it.
template <class Made> void Keep(std::vector<Made>& kept, Made made, HGDIOBJ object) {
    try {
        kept.push_back(made);
    } catch (...) {
        DeleteObject(object);
        throw;
    }
}

// Selects a kept object; the context's own object of that kind is remembered
// the first time, to be put back when the canvas goes.
void SelectKept(HDC dc, HGDIOBJ object, HGDIOBJ& previous) {
    HGDIOBJ old = SelectObject(dc, object);
    if (old == nullptr || old == HGDI_ERROR)
        throw GdiError("SelectObject");
    if (previous == nullptr)
        previous = old;
}

} // namespace

GdiError::GdiError(const char* call)
    : std::runtime_error(std::string("The drawing failed in ") + call + " (system error " +
                         std::to_string(GetLastError()) + ")") {}

std::wstring Widen(const std::string& text) {
    if (text.empty())
        return {};
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("text too long");
    const int length = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(std::max(wide, 0)), L'\0');
    if (wide > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
    return result;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty())
        return {};
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4))
        throw std::length_error("text too long");
    const int length = static_cast<int>(text.size());
    const int narrow =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(std::max(narrow, 0)), '\0');
    if (narrow > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), narrow, nullptr,
                            nullptr);
    return result;
}

int GdiCanvas::FontHeight(std::int32_t points, int verticalResolution) {
    // Negative: the character height, without the internal leading.
    return -FontPixels(points, verticalResolution);
}

GdiCanvas::GdiCanvas(HDC dc, int verticalResolution)
    : dc_(dc), verticalResolution_(verticalResolution) {
    // Printers take arcs as they are (as curves, in their own language).
    rasterDisplay_ = GetDeviceCaps(dc_, TECHNOLOGY) == DT_RASDISPLAY;
    savedState_ = SaveDC(dc_);
    if (savedState_ == 0)
        throw GdiError("SaveDC");
    // The canvas's conventions, whatever the context held before.
    SetArcDirection(dc_, AD_COUNTERCLOCKWISE);
    SetBkMode(dc_, OPAQUE);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc_, ToColorRef(Black));
    SetMapMode(dc_, MM_TEXT);
    SetPolyFillMode(dc_, ALTERNATE);
    ReplacePen();
    ReplaceBrush();
    ReplaceFont();
}

GdiCanvas::~GdiCanvas() {
    // Restoring the context deselects the canvas's objects, which may then go.
    RestoreDC(dc_, savedState_);
    if (previousPen_ != nullptr)
        SelectObject(dc_, previousPen_);
    if (previousBrush_ != nullptr)
        SelectObject(dc_, previousBrush_);
    if (previousFont_ != nullptr)
        SelectObject(dc_, previousFont_);
    for (const MadePen& made : pens_)
        DeleteObject(made.pen);
    DeleteObject(brush_);
    for (const MadeFont& made : fonts_)
        DeleteObject(made.font);
}

void GdiCanvas::ReplacePen() {
    HPEN pen = nullptr;
    for (const MadePen& made : pens_)
        if (made.color == penColor_ && made.style == penStyle_ && made.width == penWidth_)
            pen = made.pen;
    if (pen == nullptr) {
        LOGBRUSH stroke{BS_SOLID, ToColorRef(penColor_), 0};
        if (penStyle_ == PenStyle::Dotted && penWidth_ <= 1) {
            // Every other pixel: the finest dotted line a device can show.
            pen = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &stroke, 0, nullptr);
        } else if (penWidth_ <= 1) {
            // One pixel: the cosmetic pen is exactly that, ends included (a
            // line stops before its end point), and is drawn far faster than
            // a geometric pen of width 1.
            pen = ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &stroke, 0, nullptr);
        } else {
            const DWORD style = (penStyle_ == PenStyle::Dotted ? PS_DOT : PS_SOLID);
            // Flat ends: a line stops at its end point, whatever its width.
            pen = ExtCreatePen(PS_GEOMETRIC | style | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                               static_cast<DWORD>(std::max<std::int32_t>(penWidth_, 1)), &stroke, 0,
                               nullptr);
        }
        if (pen == nullptr)
            throw GdiError("ExtCreatePen");
        Keep(pens_, MadePen{penColor_, penStyle_, penWidth_, pen}, pen);
    }
    SelectKept(dc_, pen, previousPen_);
}

void GdiCanvas::ReplaceBrush() {
    HBRUSH brush = CreateSolidBrush(ToColorRef(brushColor_));
    if (brush == nullptr)
        throw GdiError("CreateSolidBrush");
    HGDIOBJ old = SelectObject(dc_, brush);
    if (old == nullptr || old == HGDI_ERROR) {
        DeleteObject(brush);
        throw GdiError("SelectObject");
    }
    if (previousBrush_ == nullptr)
        previousBrush_ = old;
    else
        DeleteObject(old);
    brush_ = brush;
    // Text cells are filled in the brush colour.
    SetBkColor(dc_, ToColorRef(brushColor_));
}

void GdiCanvas::ReplaceFont() {
    HFONT font = nullptr;
    for (const MadeFont& made : fonts_)
        if (made.points == fontPoints_ && made.bold == bold_)
            font = made.font;
    if (font == nullptr) {
        font = CreateFontW(FontHeight(fontPoints_, verticalResolution_), 0, 0, 0,
                           bold_ ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, kFaceName);
        if (font == nullptr)
            throw GdiError("CreateFontW");
        Keep(fonts_, MadeFont{fontPoints_, bold_, font}, font);
    }
    SelectKept(dc_, font, previousFont_);
}

void GdiCanvas::SetBrushColor(Color color) {
    brushColor_ = color;
    ReplaceBrush();
}

void GdiCanvas::SetPenColor(Color color) {
    penColor_ = color;
    ReplacePen();
}

void GdiCanvas::SetPenStyle(PenStyle style) {
    penStyle_ = style;
    ReplacePen();
}

void GdiCanvas::SetPenWidth(std::int32_t pixels) {
    penWidth_ = pixels;
    ReplacePen();
}

void GdiCanvas::SetFontSize(std::int32_t points) {
    fontPoints_ = points;
    ReplaceFont();
}

void GdiCanvas::SetFontBold(bool bold) {
    bold_ = bold;
    ReplaceFont();
}

void GdiCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) {
    if (right <= left || bottom <= top)
        return; // nothing to paint, and no error either
    const RECT box{left, top, right, bottom};
    if (::FillRect(dc_, &box, brush_) == 0)
        throw GdiError("FillRect");
}

void GdiCanvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    if (!::Ellipse(dc_, left, top, right, bottom))
        throw GdiError("Ellipse");
}

void GdiCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    if (!MoveToEx(dc_, x, y, nullptr))
        throw GdiError("MoveToEx");
}

void GdiCanvas::LineTo(std::int32_t x, std::int32_t y) {
    if (!::LineTo(dc_, x, y))
        throw GdiError("LineTo");
}

void GdiCanvas::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                    std::int32_t startX, std::int32_t startY, std::int32_t endX,
                    std::int32_t endY) {
    // GDI's own convention is the canvas's: counter-clockwise (set above)
    // from the ray through the start point to the ray through the end point,
    // the whole ellipse when the rays coincide.
    const double cx = (double(left) + double(right)) / 2.0;
    const double cy = (double(top) + double(bottom)) / 2.0;
    const double a = std::abs(double(right) - double(left)) / 2.0;
    const double b = std::abs(double(bottom) - double(top)) / 2.0;
    const double startAngle = std::atan2(cy - startY, startX - cx);
    double span = std::atan2(cy - endY, endX - cx) - startAngle;
    while (span <= 0.0)
        span += 2.0 * std::numbers::pi; // counter-clockwise; equal rays: all of it
    const double halfWidth = penWidth_ / 2.0;
    // On a screen or a bitmap, a wide solid arc is filled as the band it
    // covers: Wine strokes a wide pen by building its outline as a region,
    // one union per pixel of length, which took half of a preview's time.
    // Printers take arcs as they are (as curves, in their own language).
    if (!rasterDisplay_ || penWidth_ <= 1 || penStyle_ != PenStyle::Solid || a <= halfWidth ||
        b <= halfWidth) {
        if (!::Arc(dc_, left, top, right, bottom, startX, startY, endX, endY))
            throw GdiError("Arc");
        return;
    }
    // The band's edges are the points of the ellipse on each ray, moved half
    // the pen's width out and in along the ellipse's normal there: so the
    // band ends square to the curve, as a flat-ended pen does.
    const bool whole = span >= 2.0 * std::numbers::pi;
    const int steps = static_cast<int>(
        std::clamp(std::ceil(span * std::max(a, b) / kArcStepLength), 8.0, double(kMaxArcSteps)));
    std::vector<POINT> points(2 * (static_cast<std::size_t>(steps) + 1));
    for (int step = 0; step <= steps; ++step) {
        const double angle = startAngle + span * step / steps;
        const double dx = std::cos(angle), dy = -std::sin(angle); // y down on the device
        const double t = 1.0 / std::hypot(dx / a, dy / b);
        const double px = t * dx, py = t * dy; // from the centre
        const double nx = px / (a * a), ny = py / (b * b);
        const double n = std::hypot(nx, ny);
        const double ox = halfWidth * nx / n, oy = halfWidth * ny / n;
        // Outer edge forward; inner edge backward (a ring: after the outer).
        points[static_cast<std::size_t>(step)] = {static_cast<LONG>(std::lround(cx + px + ox)),
                                                  static_cast<LONG>(std::lround(cy + py + oy))};
        const std::size_t inner = whole ? static_cast<std::size_t>(steps) + 1 + step
                                        : points.size() - 1 - static_cast<std::size_t>(step);
        points[inner] = {static_cast<LONG>(std::lround(cx + px - ox)),
                         static_cast<LONG>(std::lround(cy + py - oy))};
    }
    HBRUSH band = CreateSolidBrush(ToColorRef(penColor_));
    if (band == nullptr)
        throw GdiError("CreateSolidBrush");
    HGDIOBJ pen = SelectObject(dc_, GetStockObject(NULL_PEN));
    HGDIOBJ brush = SelectObject(dc_, band);
    // The whole ellipse is two rings, outer and inner, and the band between
    // them is what the alternate rule fills.
    const INT counts[2] = {steps + 1, steps + 1};
    const BOOL filled = whole ? PolyPolygon(dc_, points.data(), counts, 2)
                              : Polygon(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, brush);
    SelectObject(dc_, pen);
    DeleteObject(band);
    if (!filled)
        throw GdiError(whole ? "PolyPolygon" : "Polygon");
}

void GdiCanvas::WriteText(std::int32_t x, std::int32_t y, const std::string& text) {
    const std::wstring wide = Widen(text);
    if (!TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size())))
        throw GdiError("TextOutW");
}

SIZE GdiCanvas::Measure(const std::string& text) {
    const std::wstring wide = Widen(text);
    SIZE size{};
    if (!GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size))
        throw GdiError("GetTextExtentPoint32W");
    return size;
}

std::int32_t GdiCanvas::TextWidth(const std::string& text) {
    return Measure(text).cx;
}

std::int32_t GdiCanvas::TextHeight(const std::string& text) {
    return Measure(text).cy;
}

} // namespace horolux::win32
