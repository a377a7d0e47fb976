// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recording canvas's fake text metrics (recording_canvas.h) for a
// CommandCanvas, so that both lay a sheet out alike: a text is (characters x
// points) pixels wide, one more pixel per character when bold, and (2 x
// points) pixels high. Notes the font each measure was asked in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dial/command_canvas.h"
#include "tests/support/recording_canvas.h"

namespace horolux::testing {

class FakeTextMeasure final : public TextMeasure {
public:
    std::int32_t Width(const std::string& text, std::int32_t points, bool bold) override {
        asked.push_back({points, bold});
        return RecordingCanvas::FakeTextWidth(text, points, bold);
    }
    std::int32_t Height(std::int32_t points, bool bold) override {
        asked.push_back({points, bold});
        return RecordingCanvas::FakeTextHeight(points);
    }
    struct Font {
        std::int32_t points;
        bool bold;
    };
    std::vector<Font> asked;
};

} // namespace horolux::testing
