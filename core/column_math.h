// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sine, cosine and arc cosine of whole columns of arguments, as the sun-path
// computation takes them for all moments of a day at once. Where the
// processor and the C library allow it (x86-64 with AVX2 and FMA, glibc's
// vector maths library), four values are computed at a time; elsewhere one
// by one with the ordinary functions. The two agree to a few units in the
// last place.
#pragma once

#include <cstddef>

namespace horolux {

struct ColumnMath {
    void (*sinCos)(const double* x, double* sines, double* cosines, std::size_t n);
    void (*cos)(const double* x, double* cosines, std::size_t n);
    // Arguments must lie in [-1, 1]; the caller checks them first.
    void (*acos)(const double* x, double* angles, std::size_t n);
};

// Chosen once, by what the processor can do.
const ColumnMath& Columns();

// The one-by-one functions, whatever the processor (for tests).
const ColumnMath& ScalarColumns();

} // namespace horolux
