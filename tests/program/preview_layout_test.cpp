// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's controls keep their designed distances to the window's edges.
#include <gtest/gtest.h>

#include "program/window/preview_layout.h"

namespace horolux {
namespace {

TEST(PreviewLayout, KeepsTheDesignedMarginsAtAnySize) {
    constexpr Size button{75, 25};
    const struct {
        Size client;
        Rect panel, image;
        Point print, close;
    } cases[] = {
        // The designed window.
        {{702, 577}, {8, 16, 689, 513}, {8, 8, 673, 497}, {528, 544}, {622, 544}},
        // Larger: every size change goes to the panel and the image.
        {{1200, 900}, {8, 16, 1187, 836}, {8, 8, 1171, 820}, {1026, 867}, {1120, 867}},
        // Just room for the margins: an image of no size.
        {{29, 80}, {8, 16, 16, 16}, {8, 8, 0, 0}, {-145, 47}, {-51, 47}},
        // Smaller than the margins: nothing is negative.
        {{10, 20}, {8, 16, 0, 0}, {8, 8, 0, 0}, {-164, -13}, {-70, -13}},
        {{0, 0}, {8, 16, 0, 0}, {8, 8, 0, 0}, {-174, -33}, {-80, -33}},
    };
    for (const auto& c : cases) {
        const PreviewLayout layout = LayOutPreview(c.client, button, button);
        SCOPED_TRACE(std::to_string(c.client.width) + "x" + std::to_string(c.client.height));
        EXPECT_EQ(layout.panel, c.panel);
        EXPECT_EQ(layout.image, c.image);
        EXPECT_EQ(layout.printButton, c.print);
        EXPECT_EQ(layout.closeButton, c.close);
    }
}

TEST(PreviewLayout, PlacesEachButtonByItsOwnSize) {
    const PreviewLayout layout = LayOutPreview({702, 577}, {90, 30}, {60, 20});
    EXPECT_EQ(layout.printButton, (Point{513, 539}));
    EXPECT_EQ(layout.closeButton, (Point{637, 549}));
}

TEST(PreviewLayout, TheDesignedImageAndTheSmallestWindow) {
    EXPECT_EQ(DesignedImage(), (Size{673, 497}));
    const Size smallest = MinimumPreviewClient();
    EXPECT_EQ(smallest, (Size{433, 379}));
    // At the smallest window the sheet is shown at no less than the smallest
    // scale, and both buttons stand whole inside the window, right of the
    // panel's left edge.
    const PreviewDesign design;
    const PreviewLayout layout = LayOutPreview(smallest, design.button, design.button);
    const PreviewSheet sheet =
        SheetInImage({layout.image.width, layout.image.height}, DesignedImage());
    EXPECT_GE(sheet.scale, SmallestSheetScale);
    EXPECT_GE(layout.printButton.x, layout.panel.left);
    EXPECT_GE(layout.printButton.y, layout.panel.top + layout.panel.height);
}

// At or above the designed image the sheet is laid out on the image itself;
// below it, on the image's shape enlarged to at least the designed image both
// ways, shown scaled down whole: never on fewer pixels than designed, where
// the dial and then the place's name would be left off.
TEST(PreviewLayout, BelowTheDesignedImageTheSheetIsScaledDownWhole) {
    constexpr Size designed{673, 497};
    const struct {
        Size image, laidOut;
        double scale;
    } cases[] = {
        {{673, 497}, {673, 497}, 1.0},
        {{1600, 1200}, {1600, 1200}, 1.0},
        // The small windows: 560 x 430 and 420 x 330.
        {{531, 334}, {790, 497}, 334.0 / 497.0},
        {{391, 234}, {830, 497}, 234.0 / 497.0},
        // Narrow but tall, wide but short.
        {{404, 900}, {673, 1499}, 404.0 / 673.0},
        {{1000, 300}, {1657, 497}, 300.0 / 497.0},
        // Half the designed image: twice its pixels again.
        {{336, 248}, {673, 497}, 248.0 / 497.0},
        // No area: nothing to scale.
        {{0, 0}, {0, 0}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.image.width) + "x" + std::to_string(c.image.height));
        const PreviewSheet sheet = SheetInImage(c.image, designed);
        EXPECT_EQ(sheet.laidOut, c.laidOut);
        EXPECT_DOUBLE_EQ(sheet.scale, c.scale);
        if (c.image.width > 0) {
            // Laid out never smaller than designed, and shown filling the
            // image to the pixel.
            EXPECT_GE(sheet.laidOut.width, designed.width);
            EXPECT_GE(sheet.laidOut.height, designed.height);
            EXPECT_NEAR(sheet.laidOut.width * sheet.scale, c.image.width, 1.0);
            EXPECT_NEAR(sheet.laidOut.height * sheet.scale, c.image.height, 1.0);
        }
    }
}

} // namespace
} // namespace horolux
