// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/float_checks.h"

#include <limits>

namespace horolux {
namespace {

const char* MessageFor(FloatFault fault) {
    switch (fault) {
    case FloatFault::InvalidOperation:
        return "Invalid floating point operation";
    case FloatFault::DivisionByZero:
        return "Floating point division by zero";
    case FloatFault::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

// Whether x, already an integral value, fits a signed 32-bit integer. NaN
// fails both comparisons.
bool FitsInt32(double x) {
    return x >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
           x <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

std::int32_t ToInt32(double integral) {
    if (!FitsInt32(integral)) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    return static_cast<std::int32_t>(integral);
}

} // namespace

FloatError::FloatError(FloatFault fault) : HoroluxError(MessageFor(fault)), fault_(fault) {}

void RaiseFloatFault(FloatFault fault) {
    throw FloatError(fault);
}

// std::nearbyint rounds by the current rounding mode, which the program never
// changes from the default: to nearest, ties to even.
std::int32_t Round(double x) {
    return ToInt32(std::nearbyint(x));
}

} // namespace horolux
