// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' typeface: the designed one (WindowDesign::face, Tahoma) where
// it is installed, else a free face of about the same width, so that every
// caption fits the designed sizes.
#pragma once

#include <QFont>

namespace horolux {

// The first installed of the designed face, DejaVu Sans Condensed, Liberation
// Sans and Nimbus Sans (the last two have Arial's widths, close to Tahoma's).
QString WindowFontFamily();

// That face with the given character height in pixels (11 for the windows, 9
// for the credit line), regular.
QFont WindowFont(int pixelSize);

} // namespace horolux
