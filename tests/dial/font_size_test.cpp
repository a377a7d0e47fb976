// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font-size rule every canvas follows: points x dpi / 72 pixels, a half
// away from zero, never below one pixel nor beyond LargestFontPixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "dial/font_size.h"

namespace horolux {
namespace {

struct FontCase {
    std::int32_t points, dotsPerInch, pixels;
};

// The sizes the sheet and the preview use on screens and printers, and
// exact halves, worked out by hand: 10 pt at 96 dpi is 13.33 pixels, 8 pt
// 10.67, 9 pt at 100 dpi 12.5.
TEST(FontPixels, PointsAtTheResolutionToTheNearestPixel) {
    const FontCase cases[] = {
        {10, 72, 10}, {10, 96, 13},  {8, 96, 11},  {9, 96, 12},   {10, 120, 17},
        {9, 144, 18}, {10, 300, 42}, {8, 300, 33}, {10, 600, 83}, {10, 1200, 167},
        {9, 100, 13}, {3, 36, 2},    {5, 36, 3},   {7, 36, 4},    {1, 108, 2},
        {1, 107, 1},  {1, 109, 2},   {2, 54, 2},   {72, 1, 1},    {108, 1, 2},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " pt at " + std::to_string(c.dotsPerInch));
        EXPECT_EQ(FontPixels(c.points, c.dotsPerInch), c.pixels);
        EXPECT_EQ(FontPixels(c.dotsPerInch, c.points), c.pixels) << "points and dpi commute";
    }
}

// No toolkit takes a font below one pixel, and a size beyond any page is no
// font: what lies outside is kept at the nearest end, without overflowing on
// the way.
TEST(FontPixels, KeptBetweenOnePixelAndTheLargest) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const FontCase cases[] = {
        {0, 96, 1},
        {1, 1, 1}, // 1/72 of a pixel
        {1, 35, 1},
        {-10, 96, 1},
        {10, -96, 1},
        {-10, -96, 13}, // the product is what counts
        {Min, 96, 1},
        {1 << 20, 72, LargestFontPixels},
        {(1 << 20) + 1, 72, LargestFontPixels},
        {1 << 20, 71, 1034012}, // 1048576 x 71 / 72 = 1034012.44
        {Max, 1200, LargestFontPixels},
        {Max, Max, LargestFontPixels},
        {Min, Min, LargestFontPixels},
        {Min, Max, 1},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " pt at " + std::to_string(c.dotsPerInch));
        EXPECT_EQ(FontPixels(c.points, c.dotsPerInch), c.pixels);
    }
    EXPECT_EQ(LargestFontPixels, 1048576);
}

// The rule is a constant expression, so that a size known at compile time
// (the preview's, the window's) costs nothing.
static_assert(FontPixels(10, 96) == 13);

} // namespace
} // namespace horolux
