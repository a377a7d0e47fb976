// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Angle arithmetic shared by the sun-path computation and the dial drawing.
//
// The program takes pi as 3.141592 (six decimals, cut off), and its two degree
// factors rest on that value. The inverse trigonometric routines return
// radians on the true pi; converting them with RadianFactor therefore makes
// their angles larger by about 2.08e-7 relative. Both conventions are part of
// the program's arithmetic and its published figures depend on them.
#pragma once

#include <cstdint>

#include "core/float_checks.h"

namespace horolux {

inline constexpr double ProgramPi = 3.141592;
inline constexpr double QuarterTurn = 1.570796;
inline constexpr double ThreeQuarterTurn = 4.712388;

// The double nearest to 3.141592 / 180.
inline constexpr double DegreeFactor = 0.01745328888888889;
// The double nearest to 180 / 3.141592 (computing the quotient in double
// arithmetic gives the next lower double, which is not this factor).
inline constexpr double RadianFactor = 57.29579143313327;

// x - 360 * floor(x / 360), in [0, 360) except that -2^-45 <= x < 0 gives 360.
inline double Normalize360(double x) {
    const std::int32_t n = Floor(x / 360.0);
    // n * 360 is a 32-bit product in the program's arithmetic; past that range
    // it is an invalid operation rather than a wrapped integer.
    if (n < -5965232 || n > 5965232) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    return x - static_cast<double>(n * 360);
}

// Normalize360(x), minus 360 when above 180: (-180, 180].
inline double Normalize180(double x) {
    const double y = Normalize360(x);
    return y > 180.0 ? y - 360.0 : y;
}

// Inverse trigonometric routines in radians. ArcCos and ArcSin are built from
// the square root and atan2 so that an argument outside [-1, 1] fails with an
// invalid operation instead of yielding a value.
double ArcCos(double x);
double ArcSin(double x);
double ArcTan(double x);

} // namespace horolux
