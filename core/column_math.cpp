// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/column_math.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GLIBC__) && !defined(HOROLUX_NO_VECTOR_MATH)
#define HOROLUX_VECTOR_MATH 1
#include <immintrin.h>
#endif

namespace horolux {
namespace {

void ScalarSinCos(const double* x, double* sines, double* cosines, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        sines[i] = std::sin(x[i]);
        cosines[i] = std::cos(x[i]);
    }
}

void ScalarCos(const double* x, double* cosines, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        cosines[i] = std::cos(x[i]);
}

void ScalarAcos(const double* x, double* angles, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        angles[i] = std::acos(x[i]);
}

#ifdef HOROLUX_VECTOR_MATH
// glibc's vector maths library (libmvec), AVX2 variants, by their vector
// function ABI names, which are reserved identifiers by design.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier)
__attribute__((target("avx2,fma"))) __m256d _ZGVdN4v_sin(__m256d);
__attribute__((target("avx2,fma"))) __m256d _ZGVdN4v_cos(__m256d);
__attribute__((target("avx2,fma"))) __m256d _ZGVdN4v_acos(__m256d);
// NOLINTEND(bugprone-reserved-identifier)
}

__attribute__((target("avx2,fma"))) void Avx2SinCos(const double* x, double* sines, double* cosines,
                                                    std::size_t n) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d v = _mm256_loadu_pd(x + i);
        _mm256_storeu_pd(sines + i, _ZGVdN4v_sin(v));
        _mm256_storeu_pd(cosines + i, _ZGVdN4v_cos(v));
    }
    ScalarSinCos(x + i, sines + i, cosines + i, n - i);
}

__attribute__((target("avx2,fma"))) void Avx2Cos(const double* x, double* cosines, std::size_t n) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(cosines + i, _ZGVdN4v_cos(_mm256_loadu_pd(x + i)));
    ScalarCos(x + i, cosines + i, n - i);
}

__attribute__((target("avx2,fma"))) void Avx2Acos(const double* x, double* angles, std::size_t n) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(angles + i, _ZGVdN4v_acos(_mm256_loadu_pd(x + i)));
    ScalarAcos(x + i, angles + i, n - i);
}
#endif

constexpr ColumnMath Scalar{ScalarSinCos, ScalarCos, ScalarAcos};

} // namespace

const ColumnMath& ScalarColumns() {
    return Scalar;
}

const ColumnMath& Columns() {
#ifdef HOROLUX_VECTOR_MATH
    static const ColumnMath chosen = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")
                                         ? ColumnMath{Avx2SinCos, Avx2Cos, Avx2Acos}
                                         : Scalar;
    return chosen;
#else
    return Scalar;
#endif
}

} // namespace horolux
