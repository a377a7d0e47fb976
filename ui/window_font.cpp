// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace horolux {

QString WindowFontFamily() {
    // Checked against the installed families, not through QFont's matching:
    // fontconfig answers a request for Tahoma with any sans face, and the wide
    // DejaVu Sans it usually picks cuts off captions at the designed sizes.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate :
             {"Tahoma", "DejaVu Sans Condensed", "Liberation Sans", "Nimbus Sans"}) {
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont WindowFont(int pixelSize) {
    QFont font(WindowFontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace horolux
