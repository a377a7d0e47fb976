// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dial/dial_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/angle.h"
#include "core/float_checks.h"

namespace horolux {

// Turns a sheet's size and resolution into pixel lengths, a minute of the day into a line style,
// and a shadow direction into a point on the sheet. SheetLengthsFor derives every length from the
// centimetre that PixelsPerCmFor rounds. ClassOfMinute, StyleOf and ExtensionFor form a chain
// whose result is added to both base semi-axes before EllipsePoint is called with the half turn
// from HalfTurnFor.
Length PixelsPerCmFor(std::int32_t resolution) {
    // 2.54 divides no integer to an exact half (that would need 127 to divide
    // an odd multiple of 50), so the rounding never meets a tie in practice.
    const long double perCm = static_cast<long double>(resolution) / 2.54L;
    return Round(static_cast<double>(perCm));
}

SheetLengths SheetLengthsFor(std::int32_t width, std::int32_t height, std::int32_t resolution) {
    SheetLengths s;
    const Length p = PixelsPerCmFor(resolution);
    s.PixelsPerCm = p;
    s.CentreX = Length{width} / 2;
    s.CentreY = Length{height} / 2;
    // Integer division truncates: with p = 38 the radius is 19, the arrow 9 and the gap 7.
    s.StickRadius = p / 2;
    s.ArrowSize = p / 4;
    s.LabelGap = p / 5;
    s.InnerRadius = 2 * p;
    // Not clamped: a sheet under 6 cm wide gives a negative semi-axis, so HasRoomForShadowLines
    // must be asked before lines are drawn.
    s.BaseSemiAxisX = Length{width} / 2 - 3 * p;
    s.BaseSemiAxisY = Length{height} / 2 - 3 * p;
    // Multiplying first keeps the precision: p = 38 gives 76 / 3 = 25, where 2 * (38 / 3) would
    // give 24.
    s.HourExtension = (2 * p) / 3;
    s.HalfHourExtension = p / 3;
    return s;
}

// The widest divisor must come first: 30 is also divisible by 15 and 10, and 0 by all four.
MomentClass ClassOfMinute(std::int32_t minutes) {
    if (minutes % 60 == 0)
        return MomentClass::FullHour;
    if (minutes % 30 == 0)
        return MomentClass::HalfHour;
    if (minutes % 15 == 0)
        return MomentClass::QuarterHour;
    if (minutes % 10 == 0)
        return MomentClass::TenMinute;
    return MomentClass::FiveMinute;
}

MomentStyle StyleOf(MomentClass moment) {
    switch (moment) {
    case MomentClass::FullHour:
        return {4, Reach::Hour};
    case MomentClass::HalfHour:
        return {3, Reach::HalfHour};
    case MomentClass::QuarterHour:
        return {2, Reach::Base};
    // Thinner than a quarter hour's line, yet reaching further out.
    case MomentClass::TenMinute:
        return {1, Reach::HalfHour};
    case MomentClass::FiveMinute:
        break;
    }
    return {1, Reach::Base};
}

Length ExtensionFor(Reach reach, const SheetLengths& lengths) {
    switch (reach) {
    case Reach::Hour:
        return lengths.HourExtension;
    case Reach::HalfHour:
        return lengths.HalfHourExtension;
    case Reach::Base:
        break;
    }
    return 0;
}

double HalfTurnFor(double angleRadians) {
    // The arc tangent covers only the right half. For 135 degrees on a circle it gives -45, and
    // the half turn restores 135.
    return std::cos(angleRadians) < 0.0 ? ProgramPi : 0.0;
}

Point EllipsePoint(double angleRadians, double halfTurn, Length a, Length b, Length centreX,
                   Length centreY) {
    // The product and the quotient are carried in extended precision from the
    // integer semi-axes; the parametric angle is held as a double.
    const long double product =
        static_cast<long double>(std::tan(angleRadians)) * static_cast<long double>(a);
    // Tested before dividing, to tell 0/0 from a nonzero value over zero.
    if (b == 0)
        RaiseFloatFault(product == 0.0L ? FloatFault::InvalidOperation
                                        : FloatFault::DivisionByZero);
    const long double quotient = product / static_cast<long double>(b);
    const double ellipseAngle =
        static_cast<double>(std::atan(quotient) + static_cast<long double>(halfTurn));
    const double x = static_cast<double>(centreX) + static_cast<double>(a) * std::cos(ellipseAngle);
    const double y = static_cast<double>(centreY) + static_cast<double>(b) * std::sin(ellipseAngle);
    return {Round(Checked(x)), Round(Checked(y))};
}

std::int32_t ToCoordinate(Length value) {
    // Compared in 64 bits, before the cast could lose the high bits.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        RaiseFloatFault(FloatFault::Overflow);
    return static_cast<std::int32_t>(value);
}

bool TextCell::OverlapsAny(const std::vector<TextCell>& others, Length clearance) const {
    // Widening one side suffices; a gap exactly equal to the clearance passes, since Overlaps is
    // strict.
    const TextCell widened = Widened(clearance);
    return std::any_of(others.begin(), others.end(),
                       [&](const TextCell& other) { return widened.Overlaps(other); });
}

bool TextCell::InsideMargin(const SheetLengths& lengths, Length width, Length height) const {
    return Inside(MarginFrame(lengths, width, height));
}

TextCell MarginFrame(const SheetLengths& lengths, Length width, Length height) {
    const Length p = lengths.PixelsPerCm;
    // On a sheet narrower than two margins right falls below left, so no text fits inside.
    return {p, p, width - p, height - p};
}

} // namespace horolux
