// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that draws nothing and records every call with its arguments and
// the pen and font in force, for tests of what the dial draws and in which
// order. Text metrics are fixed and fake, so that label positions can be worked
// out by hand: a text is (characters x points) pixels wide, one more pixel per
// character when bold, and (2 x points) pixels high. A canvas made for a device
// resolution instead sizes text as a sans-serif face of about that size would
// be set there, for tests of how texts crowd on a real page.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dial/canvas.h"

namespace horolux::testing {

enum class Op {
    SetBrushColor,
    SetPenColor,
    SetPenStyle,
    SetPenWidth,
    SetFontSize,
    SetFontBold,
    FillRect,
    Ellipse,
    MoveTo,
    LineTo,
    Arc,
    WriteText,
    TextWidth,
    TextHeight,
};

struct CanvasCall {
    Op op;
    std::vector<std::int32_t> args; // coordinates, or the value set
    std::string text;               // WriteText, TextWidth, TextHeight
    Color color;                    // SetBrushColor, SetPenColor
    // In force when the call was made.
    Color penColor;
    PenStyle penStyle;
    std::int32_t penWidth;
    std::int32_t fontSize;
    bool bold;
};

class RecordingCanvas : public Canvas {
public:
    static std::int32_t FakeTextWidth(const std::string& text, std::int32_t points, bool bold) {
        const auto chars = static_cast<std::int32_t>(text.size());
        return chars * points + (bold ? chars : 0);
    }
    static std::int32_t FakeTextHeight(std::int32_t points) { return 2 * points; }

    RecordingCanvas() = default;
    // Characters 0.64 em wide (0.70 em bold) and cells 1.17 em high, an em
    // being points x resolution / 72 pixels, each rounded up: a little wider
    // and taller than the digits of the usual sans-serif faces.
    static RecordingCanvas WithTextSizedFor(std::int32_t resolution) {
        RecordingCanvas canvas;
        canvas.resolution_ = resolution;
        return canvas;
    }

    std::int32_t TextWidthIn(const std::string& text, std::int32_t points, bool bold) const {
        if (resolution_ == 0)
            return FakeTextWidth(text, points, bold);
        const double em = points * static_cast<double>(resolution_) / 72.0;
        return static_cast<std::int32_t>(
            std::ceil(static_cast<double>(text.size()) * em * (bold ? 0.70 : 0.64)));
    }
    std::int32_t TextHeightIn(std::int32_t points) const {
        if (resolution_ == 0)
            return FakeTextHeight(points);
        return static_cast<std::int32_t>(
            std::ceil(1.17 * points * static_cast<double>(resolution_) / 72.0));
    }

    void SetBrushColor(Color color) override { Record(Op::SetBrushColor, {}, {}, color); }
    void SetPenColor(Color color) override {
        penColor_ = color;
        Record(Op::SetPenColor, {}, {}, color);
    }
    void SetPenStyle(PenStyle style) override {
        penStyle_ = style;
        Record(Op::SetPenStyle, {style == PenStyle::Dotted ? 1 : 0});
    }
    void SetPenWidth(std::int32_t pixels) override {
        penWidth_ = pixels;
        Record(Op::SetPenWidth, {pixels});
    }
    void SetFontSize(std::int32_t points) override {
        fontSize_ = points;
        Record(Op::SetFontSize, {points});
    }
    void SetFontBold(bool bold) override {
        bold_ = bold;
        Record(Op::SetFontBold, {bold ? 1 : 0});
    }
    void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        Record(Op::FillRect, {l, t, r, b});
    }
    void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        Record(Op::Ellipse, {l, t, r, b});
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { Record(Op::MoveTo, {x, y}); }
    void LineTo(std::int32_t x, std::int32_t y) override { Record(Op::LineTo, {x, y}); }
    void Arc(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t sx,
             std::int32_t sy, std::int32_t ex, std::int32_t ey) override {
        Record(Op::Arc, {l, t, r, b, sx, sy, ex, ey});
    }
    void WriteText(std::int32_t x, std::int32_t y, const std::string& text) override {
        Record(Op::WriteText, {x, y}, text);
    }
    std::int32_t TextWidth(const std::string& text) override {
        Record(Op::TextWidth, {}, text);
        return TextWidthIn(text, fontSize_, bold_);
    }
    std::int32_t TextHeight(const std::string& text) override {
        Record(Op::TextHeight, {}, text);
        return TextHeightIn(fontSize_);
    }

    const std::vector<CanvasCall>& calls() const { return calls_; }

    std::vector<CanvasCall> Only(Op op) const {
        std::vector<CanvasCall> found;
        std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                     [op](const CanvasCall& c) { return c.op == op; });
        return found;
    }

    // The straight lines drawn, each a move to followed by a line to.
    struct Stroke {
        std::int32_t x0, y0, x1, y1;
        std::int32_t penWidth;
        PenStyle penStyle;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };
    std::vector<Stroke> Strokes() const {
        std::vector<Stroke> strokes;
        std::int32_t x = 0, y = 0;
        for (const CanvasCall& c : calls_) {
            if (c.op == Op::MoveTo) {
                x = c.args[0];
                y = c.args[1];
            } else if (c.op == Op::LineTo) {
                strokes.push_back({x, y, c.args[0], c.args[1], c.penWidth, c.penStyle});
                x = c.args[0];
                y = c.args[1];
            }
        }
        return strokes;
    }

    // The first text written with exactly this content, or nullptr.
    const CanvasCall* Written(const std::string& text) const {
        for (const CanvasCall& c : calls_)
            if (c.op == Op::WriteText && c.text == text)
                return &c;
        return nullptr;
    }

    // The cells of the texts written, in the order written: left and top
    // included, right and bottom not.
    struct TextCell {
        std::string text;
        std::int32_t left, top, right, bottom;
        bool Overlaps(const TextCell& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };
    std::vector<TextCell> WrittenCells() const {
        std::vector<TextCell> cells;
        for (const CanvasCall& c : calls_)
            if (c.op == Op::WriteText)
                cells.push_back({c.text, c.args[0], c.args[1],
                                 c.args[0] + TextWidthIn(c.text, c.fontSize, c.bold),
                                 c.args[1] + TextHeightIn(c.fontSize)});
        return cells;
    }

private:
    void Record(Op op, std::vector<std::int32_t> args, std::string text = {}, Color color = {}) {
        calls_.push_back({op, std::move(args), std::move(text), color, penColor_, penStyle_,
                          penWidth_, fontSize_, bold_});
    }

    std::vector<CanvasCall> calls_;
    std::int32_t resolution_ = 0; // 0: the fake metrics
    Color penColor_{};
    PenStyle penStyle_ = PenStyle::Solid;
    std::int32_t penWidth_ = 1;
    std::int32_t fontSize_ = 8;
    bool bold_ = false;
};

} // namespace horolux::testing
