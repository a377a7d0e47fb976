// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that keeps what is drawn on it as a list of commands, to be drawn
// again elsewhere: the browser's page replays a sheet onto its own canvas and
// into SVG. The text is measured by whoever replays it, so the layout is the
// one the replay's face gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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
    SetFontSize,   // points
    SetFontBold,   // 0 or 1
    FillRect,      // left, top, right, bottom
    Ellipse,       // left, top, right, bottom
    MoveTo,        // x, y
    LineTo,        // x, y
    Arc,           // left, top, right, bottom, startX, startY, endX, endY
    WriteText,     // x, y, and the text
};

// How many of DrawCommand::args an operation takes.
int ArgumentCount(DrawOp op);

struct DrawCommand {
    DrawOp op = DrawOp::MoveTo;
    std::array<std::int32_t, 8> args{};
    std::string text{}; // WriteText
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// The text metrics of the face the commands will be replayed in, in the
// device's pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual std::int32_t Width(const std::string& text, std::int32_t points, bool bold) = 0;
    virtual std::int32_t Height(std::int32_t points, bool bold) = 0;
};

class CommandCanvas final : public Canvas {
public:
    // The measure outlives the canvas.
    explicit CommandCanvas(TextMeasure& measure) : measure_(measure) {}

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

    TextMeasure& measure_;
    std::vector<DrawCommand> commands_;
    // The font in force, for measuring: a canvas starts at 8 points, regular.
    std::int32_t fontSize_ = 8;
    bool bold_ = false;
};

} // namespace horolux
