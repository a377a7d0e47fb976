// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recording canvas's fake text metrics (recording_canvas.h) for a
// CommandCanvas, so that both lay a sheet out alike: a text is (characters x
// points) pixels wide, one more pixel per character when bold, and (2 x
// points) pixels high, its baseline at three quarters of that. Notes the font
// each measure was asked in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dial/command_canvas.h"
#include "tests/support/recording_canvas.h"

namespace horolux::testing {

class FakeTextMeasure final : public TextMeasure {
public:
    std::int32_t Width(const std::string& text, const MeasuredFont& font) override {
        asked.push_back(font);
        return RecordingCanvas::FakeTextWidth(text, font.points, font.bold);
    }
    LineCell Cell(const MeasuredFont& font) override {
        asked.push_back(font);
        return FakeCell(font.points);
    }
    static LineCell FakeCell(std::int32_t points) {
        const std::int32_t height = RecordingCanvas::FakeTextHeight(points);
        return {height, height * 3 / 4};
    }
    std::vector<MeasuredFont> asked;
};

} // namespace horolux::testing
