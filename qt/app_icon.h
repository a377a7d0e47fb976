// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon, used by both windows.
#pragma once

#include <QIcon>

namespace horolux {

// The 32 x 32 picture, plus the scalable one where Qt can read SVG.
QIcon ApplicationIcon();

} // namespace horolux
