// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/angle.h"
#include "core/float_checks.h"
#include "dial/dial_geometry.h"

namespace horolux {
namespace {

struct ScaleCase {
    std::int32_t resolution;
    Length pixelsPerCm, stickRadius, arrowSize, labelGap;
};

TEST(SheetLengths, TypicalResolutions) {
    const ScaleCase cases[] = {
        {72, 28, 14, 7, 5},        {96, 38, 19, 9, 7},     {120, 47, 23, 11, 9},
        {150, 59, 29, 14, 11},     {300, 118, 59, 29, 23}, {600, 236, 118, 59, 47},
        {1200, 472, 236, 118, 94},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.resolution);
        const SheetLengths s = SheetLengthsFor(1000, 1000, c.resolution);
        EXPECT_EQ(s.PixelsPerCm, c.pixelsPerCm);
        EXPECT_EQ(s.StickRadius, c.stickRadius);
        EXPECT_EQ(s.ArrowSize, c.arrowSize);
        EXPECT_EQ(s.LabelGap, c.labelGap);
    }
}

TEST(SheetLengths, RoundsToNearestNotDown) {
    EXPECT_EQ(PixelsPerCmFor(96), 38); // 37.795
    EXPECT_EQ(PixelsPerCmFor(4), 2);   // 1.575
    EXPECT_EQ(PixelsPerCmFor(3), 1);   // 1.181
    EXPECT_EQ(PixelsPerCmFor(0), 0);
    EXPECT_EQ(PixelsPerCmFor(-96), -38);
    EXPECT_EQ(PixelsPerCmFor(4800), 1890);
}

TEST(SheetLengths, LandscapeSheetAt600Dpi) {
    const SheetLengths s = SheetLengthsFor(6000, 4000, 600);
    EXPECT_EQ(s.CentreX, 3000);
    EXPECT_EQ(s.CentreY, 2000);
    EXPECT_EQ(s.InnerRadius, 472);
    EXPECT_EQ(s.BaseSemiAxisX, 2292);
    EXPECT_EQ(s.BaseSemiAxisY, 1292);
    EXPECT_EQ(s.HourExtension, 157); // (2 x 236) div 3, not 2 x (236 div 3)
    EXPECT_EQ(s.HalfHourExtension, 78);
    EXPECT_TRUE(s.HasRoomForShadowLines());
}

TEST(SheetLengths, OddSizesLoseTheirHalfPixel) {
    const SheetLengths s = SheetLengthsFor(673, 497, 96);
    EXPECT_EQ(s.CentreX, 336);
    EXPECT_EQ(s.CentreY, 248);
    EXPECT_EQ(s.BaseSemiAxisX, 222);
    EXPECT_EQ(s.BaseSemiAxisY, 134);
}

TEST(SheetLengths, RoomForShadowLinesNeedsTenCentimetres) {
    // At 96 dpi a centimetre is 38 pixels: a half side of 190 leaves a
    // semi-axis of 76, the radius of the circle the lines start on.
    EXPECT_FALSE(SheetLengthsFor(379, 800, 96).HasRoomForShadowLines());
    EXPECT_FALSE(SheetLengthsFor(800, 379, 96).HasRoomForShadowLines());
    EXPECT_TRUE(SheetLengthsFor(380, 380, 96).HasRoomForShadowLines());
    EXPECT_FALSE(SheetLengthsFor(0, 0, 96).HasRoomForShadowLines());
}

TEST(SheetLengths, ExtremeArgumentsDoNotOverflow) {
    // 3 x PixelsPerCm alone exceeds 32 bits here; the lengths stay exact.
    const SheetLengths s = SheetLengthsFor(INT32_MIN, INT32_MAX, INT32_MAX);
    EXPECT_EQ(s.PixelsPerCm, 845466003);
    EXPECT_EQ(s.BaseSemiAxisX, -1073741824LL - 3LL * 845466003);
    EXPECT_THROW(ToCoordinate(s.BaseSemiAxisX), FloatError);
    EXPECT_EQ(ToCoordinate(INT32_MAX), INT32_MAX);
}

struct ClassCase {
    std::int32_t minutes;
    MomentClass moment;
    std::int32_t penWidth;
    Reach reach;
};

TEST(MomentClasses, DivisibilityDecidesClassPenAndReach) {
    using enum MomentClass;
    const ClassCase cases[] = {
        {0, FullHour, 4, Reach::Hour},        {720, FullHour, 4, Reach::Hour},
        {1440, FullHour, 4, Reach::Hour},     {750, HalfHour, 3, Reach::HalfHour},
        {30, HalfHour, 3, Reach::HalfHour},   {735, QuarterHour, 2, Reach::Base},
        {765, QuarterHour, 2, Reach::Base},   {740, TenMinute, 1, Reach::HalfHour},
        {730, TenMinute, 1, Reach::HalfHour}, {770, TenMinute, 1, Reach::HalfHour},
        {745, FiveMinute, 1, Reach::Base},    {5, FiveMinute, 1, Reach::Base},
        {775, FiveMinute, 1, Reach::Base},    {755, FiveMinute, 1, Reach::Base},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(ClassOfMinute(c.minutes), c.moment);
        EXPECT_EQ(StyleOf(c.moment).penWidth, c.penWidth);
        EXPECT_EQ(StyleOf(c.moment).reach, c.reach);
    }
    const SheetLengths s = SheetLengthsFor(6000, 4000, 600);
    EXPECT_EQ(ExtensionFor(Reach::Hour, s), 157);
    EXPECT_EQ(ExtensionFor(Reach::HalfHour, s), 78);
    EXPECT_EQ(ExtensionFor(Reach::Base, s), 0);
}

TEST(EllipsePoint, MeetsTheRayOnTheEllipse) {
    // Every 0.5 degrees round the turn: the point is on the ellipse and in
    // the direction of the angle, never on the far side of the centre.
    const Length a = 2449, b = 1449, cx = 3000, cy = 2000;
    for (int step = 0; step < 720; ++step) {
        const double degrees = step * 0.5;
        const double angle = degrees * DegreeFactor;
        const Point p = EllipsePoint(angle, HalfTurnFor(angle), a, b, cx, cy);
        const double dx = p.x - cx, dy = p.y - cy;
        SCOPED_TRACE(degrees);
        EXPECT_NEAR(dx * dx / double(a * a) + dy * dy / double(b * b), 1.0, 2.0 / double(b));
        EXPECT_GT(dx * std::cos(angle) + dy * std::sin(angle), 0.0);
        EXPECT_NEAR(dx * std::sin(angle) - dy * std::cos(angle), 0.0, 1.0);
    }
}

TEST(EllipsePoint, ZeroAcrossGivesTheHalfTurnAndZeroDownFails) {
    EXPECT_EQ(EllipsePoint(1.0, 0.0, 0, 50, 100, 100), (Point{100, 100}));
    EXPECT_THROW(EllipsePoint(1.0, 0.0, 50, 0, 100, 100), FloatError);
    EXPECT_THROW(EllipsePoint(0.0, 0.0, 0, 0, 100, 100), FloatError);
}

TEST(EllipsePoint, HalfTurnFollowsTheCosineInTheNarrowWindows) {
    // Just past 90 degrees and just past 270 degrees (as the program converts
    // them) the angle is still short of the tangent's true pole.
    for (const double degrees : {90.0, 90.00001, 270.0, 270.00003}) {
        SCOPED_TRACE(degrees);
        const double angle = degrees * DegreeFactor;
        EXPECT_EQ(HalfTurnFor(angle), degrees < 180 ? 0.0 : ProgramPi);
        const Point p = EllipsePoint(angle, HalfTurnFor(angle), 500, 300, 1000, 1000);
        EXPECT_EQ(p, (Point{1000, degrees < 180 ? 1300 : 700}));
    }
    EXPECT_EQ(HalfTurnFor(90.1 * DegreeFactor), ProgramPi);
    EXPECT_EQ(HalfTurnFor(270.1 * DegreeFactor), 0.0);
    EXPECT_EQ(HalfTurnFor(0.0), 0.0);
}

} // namespace
} // namespace horolux
