// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <string_view>

#include "program/window/main_window_design.h"

namespace horolux {

QString WindowFontFamily() {
    // Checked against the installed families, not through QFont's matching:
    // fontconfig answers a request for the designed face with any sans face, and the wide
    // DejaVu Sans it usually picks cuts off captions at the designed sizes.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const std::string_view designed = MainWindowDesign().face;
        for (const QString& candidate :
             {QString::fromUtf8(designed.data(), static_cast<qsizetype>(designed.size())),
              QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
              QStringLiteral("Nimbus Sans")}) {
            if (installed.contains(candidate, Qt::CaseInsensitive))
                return candidate;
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
