// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checked floating-point arithmetic.
//
// Every computation of the program treats an invalid operation, a division by
// zero and an overflow as an error that ends the computation at that step; no
// NaN or infinity may ever reach a table or the page. Rather than trapping the
// FPU (fragile under optimisation and not portable), each risky step checks its
// operands or its result explicitly and throws FloatError with the message the
// user will see.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/error.h"

namespace horolux {

enum class FloatFault { InvalidOperation, DivisionByZero, Overflow };

class FloatError : public HoroluxError {
public:
    explicit FloatError(FloatFault fault);
    FloatFault fault() const noexcept { return fault_; }

private:
    FloatFault fault_;
};

[[noreturn]] void RaiseFloatFault(FloatFault fault);

// A result formed from finite operands: infinity means the operation
// overflowed, NaN means it was invalid.
inline double Checked(double result) {
    if (std::isfinite(result)) [[likely]]
        return result;
    RaiseFloatFault(std::isnan(result) ? FloatFault::InvalidOperation : FloatFault::Overflow);
}

// a / b with the division-by-zero rule: 0 / 0 is an invalid operation, any
// other x / 0 a division by zero.
inline double Divide(double a, double b) {
    if (b == 0.0) [[unlikely]]
        RaiseFloatFault(a == 0.0 || std::isnan(a) ? FloatFault::InvalidOperation
                                                  : FloatFault::DivisionByZero);
    return Checked(a / b);
}

inline double SquareRoot(double x) {
    if (!(x >= 0.0)) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    return Checked(std::sqrt(x));
}

// The three float-to-integer conversions of the program, always to a signed
// 32-bit integer; an argument outside that range (or NaN) is an invalid
// operation, never undefined behaviour.
inline std::int32_t Truncate(double x) {
    // Exactly the doubles whose integer part fits; NaN fails both tests.
    if (!(x > -2147483649.0 && x < 2147483648.0)) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    return static_cast<std::int32_t>(x);
}

// Truncate, then step down when the dropped fraction was negative; the range
// check is the truncation's, the one a 32-bit conversion makes.
inline std::int32_t Floor(double x) {
    const std::int32_t t = Truncate(x);
    if (x - static_cast<double>(t) < 0.0) {
        if (t == INT32_MIN) [[unlikely]]
            RaiseFloatFault(FloatFault::InvalidOperation);
        return t - 1;
    }
    return t;
}

std::int32_t Round(double x); // nearest, an exact half to the even neighbour

} // namespace horolux
