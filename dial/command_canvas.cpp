// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/command_canvas.h"

#include <utility>

#include "dial/font_size.h"

namespace horolux {

int ArgumentCount(DrawOp op) {
    for (const DrawOpInfo& info : DrawOps)
        if (info.op == op)
            return info.argumentCount;
    return 0;
}

CommandCanvas::CommandCanvas(TextMeasure& measure, std::int32_t dotsPerInch)
    : measure_(measure), dotsPerInch_(dotsPerInch) {
    font_.pixels = FontPixels(font_.points, dotsPerInch_);
}

void CommandCanvas::Add(DrawOp op, std::array<std::int32_t, 8> args, std::string text) {
    commands_.push_back({op, args, std::move(text)});
}

void CommandCanvas::SetBrushColor(Color color) {
    Add(DrawOp::SetBrushColor, {color.red, color.green, color.blue});
}

void CommandCanvas::SetPenColor(Color color) {
    Add(DrawOp::SetPenColor, {color.red, color.green, color.blue});
}

void CommandCanvas::SetPenStyle(PenStyle style) {
    Add(DrawOp::SetPenStyle, {style == PenStyle::Dotted ? 1 : 0});
}

void CommandCanvas::SetPenWidth(std::int32_t pixels) {
    Add(DrawOp::SetPenWidth, {pixels});
}

void CommandCanvas::SetFontSize(std::int32_t points) {
    font_.points = points;
    font_.pixels = FontPixels(points, dotsPerInch_);
    Add(DrawOp::SetFontSize, {points, font_.pixels});
}

void CommandCanvas::SetFontBold(bool bold) {
    font_.bold = bold;
    Add(DrawOp::SetFontBold, {bold ? 1 : 0});
}

void CommandCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) {
    Add(DrawOp::FillRect, {left, top, right, bottom});
}

void CommandCanvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    Add(DrawOp::Ellipse, {left, top, right, bottom});
}

void CommandCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    Add(DrawOp::MoveTo, {x, y});
}

void CommandCanvas::LineTo(std::int32_t x, std::int32_t y) {
    Add(DrawOp::LineTo, {x, y});
}

void CommandCanvas::Arc(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t startX, std::int32_t startY,
                        std::int32_t endX, std::int32_t endY) {
    Add(DrawOp::Arc, {left, top, right, bottom, startX, startY, endX, endY});
}

void CommandCanvas::WriteText(std::int32_t x, std::int32_t y, const std::string& text) {
    const LineCell cell = MeasuredCell();
    Add(DrawOp::WriteText, {x, y, MeasuredWidth(text), cell.height, cell.ascent}, text);
}

std::int32_t CommandCanvas::MeasuredWidth(const std::string& text) {
    const auto key = std::make_tuple(text, font_.points, font_.pixels, font_.bold);
    const auto found = widths_.find(key);
    if (found != widths_.end())
        return found->second;
    const std::int32_t width = measure_.Width(text, font_);
    widths_.emplace(key, width);
    return width;
}

LineCell CommandCanvas::MeasuredCell() {
    const auto key = std::make_tuple(font_.points, font_.pixels, font_.bold);
    const auto found = cells_.find(key);
    if (found != cells_.end())
        return found->second;
    const LineCell cell = measure_.Cell(font_);
    cells_.emplace(key, cell);
    return cell;
}

std::int32_t CommandCanvas::TextWidth(const std::string& text) {
    return MeasuredWidth(text);
}

std::int32_t CommandCanvas::TextHeight(const std::string& /*text*/) {
    return MeasuredCell().height;
}

} // namespace horolux
