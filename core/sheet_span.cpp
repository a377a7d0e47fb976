// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet_span.h"

#include <cmath>

#include "core/angle.h"
#include "core/error.h"

namespace horolux {
namespace {

bool Up(double azimuth) {
    return azimuth != BelowHorizon;
}

// The difference of two azimuths the short way round, in degrees.
double AzimuthDifference(double to, double from) {
    return std::remainder(to - from, 360.0);
}

// The azimuth's change per minute at moment i on a day: central over the
// neighbouring moments where both are up, else one-sided; nullopt when
// neither neighbour is.
std::optional<double> AzimuthRate(const SunPathTable& azimuths, std::size_t i) {
    const bool before = i > 0 && Up(azimuths[i - 1]);
    const bool after = i + 1 < azimuths.size() && Up(azimuths[i + 1]);
    if (before && after)
        return AzimuthDifference(azimuths[i + 1], azimuths[i - 1]) / 10.0;
    if (after)
        return AzimuthDifference(azimuths[i + 1], azimuths[i]) / 5.0;
    if (before)
        return AzimuthDifference(azimuths[i], azimuths[i - 1]) / 5.0;
    return std::nullopt;
}

// Whether the sheet reads right on the day that many days from its own.
bool RightOnDay(const SunRequest& request, const SunDay& sheetDay, int days) {
    SunRequest other = request;
    other.date = AddDays(request.date, days);
    if (!IsWithinRange(other))
        return false; // past the first or the last year the computation takes
    try {
        return SheetReadsRightOn(sheetDay, ComputeSunDay(other));
    } catch (const HoroluxError&) {
        return false; // a day without sun, or an arithmetic failure
    }
}

} // namespace

bool SheetReadsRightOn(const SunDay& sheetDay, const SunDay& otherDay) {
    const double lowestSine = std::sin(SpanLowestAltitudeDegrees * DegreeFactor);
    bool read = false;
    for (std::size_t i = 0; i < sheetDay.azimuths.size(); ++i) {
        if (!(sheetDay.altitudeSines[i] >= lowestSine) || !Up(sheetDay.azimuths[i]) ||
            !Up(otherDay.azimuths[i]))
            continue;
        const std::optional<double> rate = AzimuthRate(sheetDay.azimuths, i);
        if (!rate)
            continue;
        read = true;
        // The reading error |difference| / |rate| compared without dividing:
        // where the azimuth stands still the error is unbounded, not infinite.
        const double difference = AzimuthDifference(otherDay.azimuths[i], sheetDay.azimuths[i]);
        if (!(std::abs(difference) <= SpanToleranceMinutes * std::abs(*rate)))
            return false;
    }
    return read;
}

SheetSpan SpanOfSheet(const SunRequest& request) {
    return SpanOfSheet(request, ComputeSunDay(request));
}

SheetSpan SpanOfSheet(const SunRequest& request, const SunDay& sheetDay) {
    int before = 0, after = 0;
    while (before < SpanMostDaysEachWay && RightOnDay(request, sheetDay, -(before + 1)))
        ++before;
    while (after < SpanMostDaysEachWay && RightOnDay(request, sheetDay, after + 1))
        ++after;
    return {AddDays(request.date, -before), AddDays(request.date, after)};
}

} // namespace horolux
