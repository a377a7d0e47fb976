// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/command_canvas.h"

#include <utility>

namespace horolux {

int ArgumentCount(DrawOp op) {
    switch (op) {
    case DrawOp::SetBrushColor:
    case DrawOp::SetPenColor:
        return 3;
    case DrawOp::SetPenStyle:
    case DrawOp::SetPenWidth:
    case DrawOp::SetFontSize:
    case DrawOp::SetFontBold:
        return 1;
    case DrawOp::FillRect:
    case DrawOp::Ellipse:
        return 4;
    case DrawOp::MoveTo:
    case DrawOp::LineTo:
    case DrawOp::WriteText:
        return 2;
    case DrawOp::Arc:
        return 8;
    }
    return 0;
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
    fontSize_ = points;
    Add(DrawOp::SetFontSize, {points});
}

void CommandCanvas::SetFontBold(bool bold) {
    bold_ = bold;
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
    Add(DrawOp::WriteText, {x, y}, text);
}

std::int32_t CommandCanvas::TextWidth(const std::string& text) {
    return measure_.Width(text, fontSize_, bold_);
}

std::int32_t CommandCanvas::TextHeight(const std::string& /*text*/) {
    return measure_.Height(fontSize_, bold_);
}

} // namespace horolux
