// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/window/preview_layout.h"

#include <algorithm>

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

} // namespace horolux
