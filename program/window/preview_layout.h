// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the preview window's controls go at any size of the window: the
// designed distances to the edges are kept, so that the image, and with it
// the dial, grows and shrinks with the window. Below the designed size the
// sheet is not laid out afresh for the smaller image, which would leave off
// its dial and then its texts, but laid out at the designed size and shown
// scaled down whole; the window is never made smaller than the size at which
// that sheet is still read.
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

// The image's size in the designed window, at 96 dpi (673 x 497): the
// smallest size a sheet is laid out at. A front end scales it, as the other
// designed sizes, to the screen's pixels.
Size DesignedImage();

// How far a sheet laid out at the designed image is scaled down at most: at
// this scale the dial, every full-hour label, the place's name and the foot
// lines are still read.
inline constexpr double SmallestSheetScale = 0.6;

// The smallest client area of the preview window at 96 dpi: the image at
// SmallestSheetScale of the designed one with the designed margins around
// it, and never so narrow that the buttons leave the window (433 x 379).
Size MinimumPreviewClient();

// How the sheet fills an image of that size (both in the same pixels as the
// designed image): at or above the designed image in both directions it is
// laid out at the image's own size and shown one to one; below it, it is laid
// out on the image's shape enlarged until it is at least the designed image
// both ways, and shown scaled down by `scale` to fill the image whole.
struct PreviewSheet {
    Size laidOut;       // the size the sheet is drawn at
    double scale = 1.0; // shown at this scale; 1: one to one
};
PreviewSheet SheetInImage(Size image, Size designedImage);

} // namespace horolux
