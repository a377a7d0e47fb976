// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/angle.h"

namespace horolux {
namespace {

struct Case {
    double argument;
    double expected;
};

TEST(Normalize360, BringsAnglesIntoOneTurn) {
    const Case cases[] = {
        {-90, 270},
        {360, 0},
        {720.5, 0.5},
        {1000000000, 280},
        {-1e-20, 360}, // x + 360 rounds to 360
        {-3e-14, 359.99999999999994},
        {-0x1p-45, 360}, // the tie goes to the even neighbour, 360
        {0, 0},
        {359.5, 359.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Normalize360(c.argument), c.expected) << c.argument;
}

TEST(Normalize180, BringsAnglesIntoHalfOpenHalfTurns) {
    const Case cases[] = {{180, 180}, {181, -179}, {-180, 180}, {540, 180}, {-181, 179}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Normalize180(c.argument), c.expected) << c.argument;
}

TEST(Normalize360, PastTheIntegerRangeIsAnInvalidOperation) {
    // 5 965 232 whole turns is the last n whose n * 360 fits 32 bits.
    EXPECT_EQ(Normalize360(5965232.0 * 360 + 10), 10);
    EXPECT_EQ(Normalize360(-5965232.0 * 360 + 10), 10);
    for (double x : {5965233.0 * 360, -5965233.0 * 360 - 1, 1e300, -1e300}) {
        try {
            Normalize360(x);
            ADD_FAILURE() << x << " did not fail";
        } catch (const FloatError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

TEST(IntegerConversions, FloorTruncateAndRoundTiesToEven) {
    struct IntCase {
        double x;
        std::int32_t floor, truncate, round;
    };
    const IntCase cases[] = {
        {-0.5, -1, 0, 0},
        {2.999, 2, 2, 3},
        {-2, -2, -2, -2},
        {0.5, 0, 0, 0},
        {2.5, 2, 2, 2},
        {3.5, 3, 3, 4},
        {-2.5, -3, -2, -2},
        {1.5, 1, 1, 2},
        {-1.5, -2, -1, -2},
        {2147483647.0, 2147483647, 2147483647, 2147483647},
        {-2147483648.0, -2147483648, -2147483648, -2147483648},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Floor(c.x), c.floor) << c.x;
        EXPECT_EQ(Truncate(c.x), c.truncate) << c.x;
        EXPECT_EQ(Round(c.x), c.round) << c.x;
    }
}

TEST(IntegerConversions, OutsideTheSignedRangeIsAnInvalidOperation) {
    const double outside[] = {2147483648.0, -2147483649.0, 1e300,
                              std::numeric_limits<double>::quiet_NaN()};
    for (double x : outside) {
        EXPECT_THROW(Floor(x), FloatError) << x;
        EXPECT_THROW(Truncate(x), FloatError) << x;
        EXPECT_THROW(Round(x), FloatError) << x;
    }
    // Truncation toward zero and ties-to-even rounding keep -2147483648.5 in
    // range; floor does not.
    EXPECT_EQ(Truncate(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(Round(-2147483648.5), -2147483647 - 1);
    EXPECT_THROW(Floor(-2147483648.5), FloatError);
}

TEST(DegreeFactors, RestOnPiAsSixDecimals) {
    EXPECT_EQ(180 * DegreeFactor, 3.141592);
    EXPECT_EQ(90 * DegreeFactor, 1.570796);
    EXPECT_NEAR(std::cos(90 * DegreeFactor), 3.27e-7, 0.01e-7);
    EXPECT_NEAR(std::sin(180 * DegreeFactor), 6.54e-7, 0.01e-7);
    // The factor is the constant itself, not the quotient in double arithmetic.
    EXPECT_NE(RadianFactor, 180.0 / 3.141592);
    EXPECT_EQ(std::nextafter(RadianFactor, 0.0), 180.0 / 3.141592);
}

TEST(InverseTrigonometry, ReturnTruePiRadiansConvertedOnTheProgramsPi) {
    EXPECT_EQ(ArcCos(1), 0);
    EXPECT_DOUBLE_EQ(ArcCos(-1), std::numbers::pi);
    EXPECT_DOUBLE_EQ(ArcSin(1), std::numbers::pi / 2);
    EXPECT_NEAR(ArcCos(-1) * RadianFactor, 180.0000374, 1e-7);
    EXPECT_NEAR(ArcCos(0.5) * RadianFactor, 60.0000125, 1e-7);
    EXPECT_NEAR(ArcTan(1) * RadianFactor, 45.0000094, 1e-7);
    EXPECT_EQ(SquareRoot(0), 0);
}

TEST(InverseTrigonometry, ArgumentsOutsideTheDomainFail) {
    const struct {
        const char* what;
        double (*routine)(double);
        double argument;
    } cases[] = {
        {"arccos", ArcCos, 1.0000001}, {"arccos", ArcCos, -1.0000001},
        {"arcsin", ArcSin, 1.0000001}, {"arcsin", ArcSin, -1.0000001},
        {"sqrt", SquareRoot, -400},    {"arccos", ArcCos, 1e300},
    };
    for (const auto& c : cases) {
        try {
            c.routine(c.argument);
            ADD_FAILURE() << c.what << "(" << c.argument << ") did not fail";
        } catch (const FloatError& e) {
            EXPECT_EQ(e.fault(), FloatFault::InvalidOperation);
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
}

TEST(CheckedArithmetic, DivisionAndOverflowHaveTheirOwnMessages) {
    try {
        Divide(1, 0);
        ADD_FAILURE();
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    try {
        Divide(0, 0);
        ADD_FAILURE();
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    try {
        Checked(1e308 * 10);
        ADD_FAILURE();
    } catch (const FloatError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // Underflow is no error.
    EXPECT_EQ(Checked(1e-308 * 1e-308), 0.0);
}

} // namespace
} // namespace horolux
