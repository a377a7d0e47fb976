// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How large a font of so many points is on a device: the one rule every
// canvas (Qt, GDI, the page's replay) follows, so that a text measures the
// same wherever the sheet is laid out.
#pragma once

#include <cstdint>

namespace horolux {

// The largest font height a canvas is asked for: beyond any page.
inline constexpr std::int32_t LargestFontPixels = 1 << 20;

// The font's height in device pixels: points x resolution / 72, a half
// rounded away from zero (as Windows' MulDiv does for the system's own
// fonts), kept between one pixel (no toolkit takes less) and
// LargestFontPixels.
constexpr std::int32_t FontPixels(std::int32_t points, std::int32_t dotsPerInch) {
    const long long product = static_cast<long long>(points) * dotsPerInch;
    const long long pixels = product >= 0 ? (product + 36) / 72 : -((-product + 36) / 72);
    if (pixels < 1)
        return 1;
    if (pixels > LargestFontPixels)
        return LargestFontPixels;
    return static_cast<std::int32_t>(pixels);
}

} // namespace horolux
