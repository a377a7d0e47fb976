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

} // namespace
} // namespace horolux
