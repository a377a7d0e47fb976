// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/column_math.h"

namespace horolux {
namespace {

// The quickest column functions the processor has agree with the one-by-one
// ones to a few units in the last place, for every length (the vector form
// takes four at a time and the rest one by one).
TEST(ColumnMath, QuickestAgreeWithOneByOne) {
    for (std::size_t n : {0u, 1u, 3u, 4u, 5u, 289u}) {
        std::vector<double> angles(n), cosines(n);
        for (std::size_t i = 0; i < n; ++i) {
            angles[i] = -7.0 + 0.0491 * static_cast<double>(i); // radians, beyond a turn
            cosines[i] = -1.0 + 2.0 * static_cast<double>(i) / static_cast<double>(n);
        }
        std::vector<double> sines(n), cosinesOut(n), cos2(n), arcs(n);
        std::vector<double> plainSines(n), plainCosines(n), plainCos2(n), plainArcs(n);
        Columns().sinCos(angles.data(), sines.data(), cosinesOut.data(), n);
        Columns().cos(angles.data(), cos2.data(), n);
        Columns().acos(cosines.data(), arcs.data(), n);
        ScalarColumns().sinCos(angles.data(), plainSines.data(), plainCosines.data(), n);
        ScalarColumns().cos(angles.data(), plainCos2.data(), n);
        ScalarColumns().acos(cosines.data(), plainArcs.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(sines[i], std::sin(angles[i]), 1e-15) << i;
            EXPECT_NEAR(cosinesOut[i], std::cos(angles[i]), 1e-15) << i;
            EXPECT_NEAR(cos2[i], std::cos(angles[i]), 1e-15) << i;
            EXPECT_NEAR(arcs[i], std::acos(cosines[i]), 4e-15) << i;
            EXPECT_EQ(plainSines[i], std::sin(angles[i]));
            EXPECT_EQ(plainCosines[i], std::cos(angles[i]));
            EXPECT_EQ(plainCos2[i], std::cos(angles[i]));
            EXPECT_EQ(plainArcs[i], std::acos(cosines[i]));
        }
    }
}

} // namespace
} // namespace horolux
