// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DrawDial with an arbitrary table (any doubles, NaN and infinities included,
// as a corrupted table would be), any sheet from 0 x 0 to 20000 x 20000 and
// any resolution from 1 to 4800 dpi: no crash, no undefined behaviour, and it
// either draws or ends with the arithmetic's own error.
//
// Input: width, height, resolution (two bytes each, little-endian, scaled
// into their ranges), one byte for the hemisphere text, then up to 289
// doubles (eight bytes each); missing entries are BelowHorizon.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/sun_path.h"
#include "dial/draw_dial.h"

namespace {

// Draws nothing; measures text as a real canvas would, within 32 bits.
class NullCanvas final : public horolux::Canvas {
public:
    void SetBrushColor(horolux::Color) override {}
    void SetPenColor(horolux::Color) override {}
    void SetPenStyle(horolux::PenStyle) override {}
    void SetPenWidth(std::int32_t width) override {
        if (width < 1 || width > 4)
            std::abort();
    }
    void SetFontSize(std::int32_t points) override { points_ = points; }
    void SetFontBold(bool) override {}
    void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
    void Arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
             std::int32_t, std::int32_t) override {}
    void WriteText(std::int32_t, std::int32_t, const std::string&) override {}
    std::int32_t TextWidth(const std::string& text) override {
        return static_cast<std::int32_t>(text.size()) * points_;
    }
    std::int32_t TextHeight(const std::string&) override { return 2 * points_; }

private:
    std::int32_t points_ = 10;
};

std::uint32_t Read16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 7)
        return 0;
    const auto width = static_cast<std::int32_t>(Read16(data) % 20001);
    const auto height = static_cast<std::int32_t>(Read16(data + 2) % 20001);
    const auto resolution = static_cast<std::int32_t>(Read16(data + 4) % 4800 + 1);
    static const char* const hemispheres[] = {"North", "South", "", "north", "North "};
    horolux::DialTexts texts{"48.867", hemispheres[data[6] % 5],
                             "2.333",  "East",
                             "21",     "Jun",
                             "2006",   "Within 2.5 minutes of clock time on this day only"};
    horolux::SunPathTable table;
    table.fill(horolux::BelowHorizon);
    const std::size_t entries = std::min<std::size_t>((size - 7) / 8, table.size());
    for (std::size_t i = 0; i < entries; ++i)
        std::memcpy(&table[i], data + 7 + 8 * i, sizeof(double));

    NullCanvas canvas;
    try {
        horolux::DrawDial(canvas, width, height, resolution, table, texts);
    } catch (const horolux::FloatError&) {
        // Azimuths too large to normalise, or a sheet too large for 32-bit
        // coordinates: the arithmetic's own error, which the caller reports.
    }
    return 0;
}
