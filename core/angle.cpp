// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/angle.h"

#include <cmath>
#include <cstdint>

namespace horolux {

double ArcCos(double x) {
    return std::atan2(SquareRoot((1.0 + x) * (1.0 - x)), x);
}

double ArcSin(double x) {
    return std::atan2(x, SquareRoot(1.0 - x * x));
}

double ArcTan(double x) {
    return std::atan(x);
}

} // namespace horolux
