// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/window/preview_layout.h"

#include <algorithm>
#include <cmath>

namespace horolux {

PreviewLayout LayOutPreview(Size clientArea, Size printButton, Size closeButton,
                            const PreviewMargins& m) {
    PreviewLayout layout;
    const int panelWidth = std::max(0, clientArea.width - m.panelLeft - m.panelRight);
    const int panelHeight = std::max(0, clientArea.height - m.panelTop - m.panelBottom);
    layout.panel = {m.panelLeft, m.panelTop, panelWidth, panelHeight};
    layout.image = {m.imageInPanel, m.imageInPanel, std::max(0, panelWidth - 2 * m.imageInPanel),
                    std::max(0, panelHeight - 2 * m.imageInPanel)};
    layout.printButton = {clientArea.width - m.printRight - printButton.width,
                          clientArea.height - m.buttonBottom - printButton.height};
    layout.closeButton = {clientArea.width - m.closeRight - closeButton.width,
                          clientArea.height - m.buttonBottom - closeButton.height};
    return layout;
}

Size DesignedImage() {
    const PreviewDesign design;
    const Rect image = LayOutPreview(design.client, design.button, design.button).image;
    return {image.width, image.height};
}

Size MinimumPreviewClient() {
    const PreviewDesign design;
    const PreviewMargins m;
    const Size designed = DesignedImage();
    const auto smallest = [](int length) {
        return static_cast<int>(std::ceil(length * SmallestSheetScale));
    };
    const int aroundX = m.panelLeft + m.panelRight + 2 * m.imageInPanel;
    const int aroundY = m.panelTop + m.panelBottom + 2 * m.imageInPanel;
    // Print's left edge no further left than the panel's.
    const int buttons = m.panelLeft + m.printRight + design.button.width;
    return {std::max(smallest(designed.width) + aroundX, buttons),
            smallest(designed.height) + aroundY};
}

PreviewSheet SheetInImage(Size image, Size designedImage) {
    if (image.width <= 0 || image.height <= 0 || designedImage.width <= 0 ||
        designedImage.height <= 0)
        return {image, 1.0};
    const double scale = std::min({1.0, static_cast<double>(image.width) / designedImage.width,
                                   static_cast<double>(image.height) / designedImage.height});
    if (scale >= 1.0)
        return {image, 1.0};
    // The image's shape, enlarged: at least the designed size both ways.
    const auto enlarged = [scale](int length, int designed) {
        return std::max(designed, static_cast<int>(std::lround(length / scale)));
    };
    return {
        {enlarged(image.width, designedImage.width), enlarged(image.height, designedImage.height)},
        scale};
}

} // namespace horolux
