// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that keeps what is drawn on it as a list of commands, to be drawn
// again elsewhere: the browser's page replays a sheet onto its own canvas and
// into SVG. The text is measured in the face the replay draws with, and the
// commands carry what was measured (a font's pixels, a text's box and
// baseline), so that the replay draws the layout's text without measuring or
// converting anything itself.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "dial/canvas.h"

namespace horolux {

// One for each drawing operation of Canvas, in its order; the measuring ones
// draw nothing and are not kept.
enum class DrawOp {
    SetBrushColor, // red, green, blue
    SetPenColor,   // red, green, blue
    SetPenStyle,   // 0 solid, 1 dotted
    SetPenWidth,   // pixels
    SetFontSize,   // points, and the font's height in pixels (FontPixels)
    SetFontBold,   // 0 or 1
    FillRect,      // left, top, right, bottom
    Ellipse,       // left, top, right, bottom
    MoveTo,        // x, y
    LineTo,        // x, y
    Arc,           // left, top, right, bottom, startX, startY, endX, endY
    WriteText,     // x, y, width, height, ascent (the cell the text covers), and the text
};

// The operations by name and how many of DrawCommand::args each takes: the
// one table the page's replay reads them from (through the program).
struct DrawOpInfo {
    DrawOp op;
    std::string_view name;
    int argumentCount;
};
inline constexpr std::array<DrawOpInfo, 12> DrawOps{{
    {DrawOp::SetBrushColor, "SetBrushColor", 3},
    {DrawOp::SetPenColor, "SetPenColor", 3},
    {DrawOp::SetPenStyle, "SetPenStyle", 1},
    {DrawOp::SetPenWidth, "SetPenWidth", 1},
    {DrawOp::SetFontSize, "SetFontSize", 2},
    {DrawOp::SetFontBold, "SetFontBold", 1},
    {DrawOp::FillRect, "FillRect", 4},
    {DrawOp::Ellipse, "Ellipse", 4},
    {DrawOp::MoveTo, "MoveTo", 2},
    {DrawOp::LineTo, "LineTo", 2},
    {DrawOp::Arc, "Arc", 8},
    {DrawOp::WriteText, "WriteText", 5},
}};

// How many of DrawCommand::args an operation takes.
int ArgumentCount(DrawOp op);

struct DrawCommand {
    DrawOp op = DrawOp::MoveTo;
    std::array<std::int32_t, 8> args{};
    std::string text{}; // WriteText
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// A font as the canvas has it: its points, and its height in the device's
// pixels at the canvas's resolution (FontPixels, dial/font_size.h).
struct MeasuredFont {
    std::int32_t points = 8;
    std::int32_t pixels = 1;
    bool bold = false;
};

// The height of a line of text in a font, and the baseline's depth in it.
struct LineCell {
    std::int32_t height = 0;
    std::int32_t ascent = 0;
    friend bool operator==(const LineCell&, const LineCell&) = default;
};

// The text metrics of the face the commands will be replayed in, in the
// device's pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual std::int32_t Width(const std::string& text, const MeasuredFont& font) = 0;
    virtual LineCell Cell(const MeasuredFont& font) = 0;
};

class CommandCanvas final : public Canvas {
public:
    // The measure outlives the canvas; fonts are sized for dotsPerInch.
    CommandCanvas(TextMeasure& measure, std::int32_t dotsPerInch);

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

    const std::vector<DrawCommand>& Commands() const { return commands_; }

private:
    void Add(DrawOp op, std::array<std::int32_t, 8> args, std::string text = {});
    // A text's width in the font in force, measured once however often the
    // layout asks and writes it.
    std::int32_t MeasuredWidth(const std::string& text);
    LineCell MeasuredCell();

    TextMeasure& measure_;
    std::int32_t dotsPerInch_;
    std::vector<DrawCommand> commands_;
    // The font in force: a canvas starts at 8 points, regular.
    MeasuredFont font_;
    std::map<std::tuple<std::string, std::int32_t, std::int32_t, bool>, std::int32_t> widths_;
    std::map<std::tuple<std::int32_t, std::int32_t, bool>, LineCell> cells_;
};

} // namespace horolux
