// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and rectangles of the windows' designs, in whole pixels: the one
// rectangle type of the program (its one point is dial_geometry.h's Point,
// its one colour canvas.h's Color).
#pragma once

namespace horolux {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace horolux
