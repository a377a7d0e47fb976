// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the preview window's controls go at any size of the window: the
// designed distances to the edges are kept, so that the image, and with it
// the dial, grows and shrinks with the window.
#pragma once

// The one Point of the program: a position in whole pixels.
#include "dial/dial_geometry.h"
#include "program/window/window_geometry.h"

namespace horolux {

// The designed distances, in pixels at 96 dots per inch: the panel keeps 8,
// 16, 5 and 48 to the window's left, top, right and bottom edges, the image 8
// to each edge of the panel; "Print" keeps 99 and "Close" 5 to the right edge,
// both 8 to the bottom.
struct PreviewMargins {
    int panelLeft = 8, panelTop = 16, panelRight = 5, panelBottom = 48;
    int imageInPanel = 8;
    int printRight = 99, closeRight = 5, buttonBottom = 8;
};

// The preview window as designed, for every front end: its title, its client
// size at 96 dpi when first shown, its font's character height in designed
// pixels (in the windows' face, WindowDesign::face), and its two buttons.
struct PreviewDesign {
    const char* title = "Sundial Preview";
    Size client{702, 577};
    int fontHeight = 11;
    const char* printCaption = "Print";
    const char* closeCaption = "Close";
    Size button{75, 25};
};

struct PreviewLayout {
    Rect panel; // in the window's client area
    Rect image; // in the panel
    Point printButton;
    Point closeButton;
};

// The layout for a client area of the given size, with the buttons' sizes.
// Below the margins' own size the panel and the image shrink to nothing, never
// to a negative size.
PreviewLayout LayOutPreview(Size clientArea, Size printButton, Size closeButton,
                            const PreviewMargins& margins = {});

} // namespace horolux
