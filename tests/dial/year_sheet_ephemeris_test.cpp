// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet against an independent high-precision sun (VSOP87 through
// libnova): its hour curves pass where the real shadow's tip falls, and a
// reader who reads the time off the curves reads the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dial/paper.h"
#include "dial/year_sheet.h"
#include "tests/core/reference_sun.h"

namespace horolux::testing {
namespace {

constexpr double ReadableSine = 0.3420201433256687; // sin 20 degrees

SunRequest PlaceAt(double latitude, double longitude, double zone, int year) {
    SunRequest request;
    request.latitude = latitude;
    request.longitude = longitude;
    request.date = {year, 1, 1};
    request.zoneOffset = zone;
    return request;
}

// The reference sun's tip at a clock time (minutes of the standard clock) of
// a day, with the sun at least 20 degrees up; nothing otherwise.
std::optional<TipOffset> ReferenceTip(ReferenceSun& sun, const SunRequest& place,
                                      const CivilDate& date, double clockMinutes, double stickMm) {
    const double midnight = JulianDayAtMidnight(date.year, date.month, date.day);
    const double universalHours = clockMinutes / 60.0 - place.zoneOffset;
    const Horizontal h = sun.At(midnight + universalHours / 24.0, place.latitude, place.longitude);
    const double sine = std::sin(h.altitude * reference_detail::Radian);
    if (!(sine >= ReadableSine))
        return std::nullopt;
    return ShadowTip(stickMm, h.azimuth, sine);
}

double DistanceToSegment(TipOffset p, TipOffset a, TipOffset b, double* along = nullptr) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double f = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    f = std::clamp(f, 0.0, 1.0);
    if (along)
        *along = f;
    return std::hypot(p.x - (a.x + f * dx), p.y - (a.y + f * dy));
}

double DistanceToCurve(TipOffset p, const HourCurve& curve) {
    double nearest = 1e9;
    for (const auto* runs : {&curve.solid, &curve.dashed})
        for (const TipRun& run : *runs)
            for (std::size_t k = 0; k + 1 < run.size(); ++k)
                nearest = std::min(nearest, DistanceToSegment(p, run[k], run[k + 1]));
    return nearest;
}

// Each full hour's curve passes within 0.2 mm of the real tip at that hour, on
// every day of the year with the sun 20 degrees up and the tip on the sheet.
TEST(YearSheetEphemeris, HourCurvesPassWhereTheRealTipFalls) {
    struct Place {
        const char* name;
        double latitude, longitude, zone;
    };
    const std::vector<Place> places = {{"Quito", -0.22, -78.51, -5},
                                       {"Mumbai", 19.08, 72.88, 5.5},
                                       {"Paris", 48.86, 2.35, 1},
                                       {"Sydney", -33.87, 151.21, 10},
                                       {"Tromso", 69.65, 18.96, 1}};
    ReferenceSun reference;
    const EllipseMm ellipse = BaseEllipseOf(PaperKind::A4);
    for (const Place& place : places) {
        const SunRequest request = PlaceAt(place.latitude, place.longitude, place.zone, 2027);
        const YearSun sun = ComputeYearSun(request);
        const YearSheet sheet = ComputeYearSheet(sun, ellipse, std::nullopt, false);
        double worst = 0.0;
        int checked = 0;
        for (const HourCurve& curve : sheet.hours) {
            if (!curve.fullHour)
                continue;
            for (const CivilDate& date : sun.dates) {
                const auto tip =
                    ReferenceTip(reference, request, date, 5.0 * static_cast<double>(curve.entry),
                                 sheet.stickMm);
                if (!tip || !InsideEllipse(*tip, ellipse, 1.0))
                    continue;
                worst = std::max(worst, DistanceToCurve(*tip, curve));
                ++checked;
            }
        }
        EXPECT_GT(checked, 1000) << place.name;
        EXPECT_LE(worst, 0.2) << place.name << ": " << worst << " mm";
    }
}

// The time a reader takes from the sheet for a tip on a day: between the two
// neighbouring curves (full and half hours) whose marks for that day the tip
// lies between, in proportion along the chord that joins them. Nothing where
// no two marks on the sheet bracket the tip: a tip further than this from
// every chord is before the first or after the last.
constexpr double OffTheChordMm = 2.0;
std::optional<double> ReadTime(const YearSheet& sheet, const SunDay& day, TipOffset tip,
                               std::size_t step) {
    std::optional<double> best;
    double bestDistance = 1e9;
    for (std::size_t i = 0; i + step < day.azimuths.size(); i += step) {
        const auto a = TipAt(day, i, sheet.stickMm), b = TipAt(day, i + step, sheet.stickMm);
        if (!a || !b || !InsideEllipse(*a, sheet.ellipse, 0.0) ||
            !InsideEllipse(*b, sheet.ellipse, 0.0))
            continue;
        double f = 0.0;
        const double distance = DistanceToSegment(tip, *a, *b, &f);
        // Beyond the last curve on the sheet there is nothing to read between.
        if (distance < bestDistance && distance < OffTheChordMm) {
            bestDistance = distance;
            best = 5.0 * (static_cast<double>(i) + f * static_cast<double>(step));
        }
    }
    return best;
}

// Reading the time every 10 minutes of every 5th day, from the equator to
// 64 degrees in both hemispheres, errs by no more than 3 minutes wherever the
// sun is 20 degrees up and the tip is on the sheet. This is why the sheet
// draws the half hours' curves too: read between full hours alone, the
// chord cuts the day's path by up to 8 minutes (the tip speeds up away from
// noon); between half hours it stays under 2.5.
TEST(YearSheetEphemeris, AReaderReadsTheClockWithinThreeMinutes) {
    ReferenceSun reference;
    const EllipseMm ellipse = BaseEllipseOf(PaperKind::A4);
    for (const double latitude : {0.0, 10.0, -10.0, 23.4, -23.4, 35.0, -35.0, 50.0, -50.0, 64.0}) {
        const SunRequest request = PlaceAt(latitude, 0.0, 0.0, 2027);
        const YearSun sun = ComputeYearSun(request);
        const YearSheet sheet = ComputeYearSheet(sun, ellipse, std::nullopt, false);
        double worst = 0.0;
        int read = 0;
        for (std::size_t d = 0; d < sun.days.size(); d += 5) {
            for (int minutes = 0; minutes < 1440; minutes += 10) {
                const auto tip =
                    ReferenceTip(reference, request, sun.dates[d], minutes, sheet.stickMm);
                if (!tip || !InsideEllipse(*tip, ellipse, 0.0))
                    continue;
                const std::optional<double> time = ReadTime(sheet, sun.days[d], *tip, 6);
                if (!time)
                    continue;
                worst = std::max(worst, std::abs(*time - minutes));
                ++read;
            }
        }
        EXPECT_GT(read, 1000) << latitude;
        EXPECT_LE(worst, 3.0) << "latitude " << latitude << ": " << worst << " minutes";
    }
}

} // namespace
} // namespace horolux::testing
