// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/app_icon.h"

#include <QImageReader>

namespace horolux {

QIcon ApplicationIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/horolux-32.png"), QSize(32, 32));
    // The SVG reader is a plugin that may be missing; the PNG alone does.
    if (QImageReader::supportedImageFormats().contains("svg"))
        icon.addFile(QStringLiteral(":/icons/horolux.svg"));
    return icon;
}

} // namespace horolux
