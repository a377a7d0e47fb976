// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sun path computed step by step, as plainly as the algorithm reads: no
// hoisting, no shared terms, every inverse function built from atan2. The
// program's own ComputeSunPath is organised for speed; the tests hold it to
// this form.
#pragma once

#include <cmath>

#include "core/angle.h"
#include "core/sun_path.h"

namespace horolux::testing {

inline void PlainSunPath(const SunRequest& in, SunPathTable& table) {
    constexpr double k = DegreeFactor;
    // The formulas count longitude positive west; exactly 0 is nudged off
    // the pole of the formulas, on the side its sign gives.
    double longitude = -in.longitude;
    double latitude = in.latitude;
    double elevation = in.elevation;
    const double day = in.date.day;
    const double year = in.date.year;
    const double zoneOffset = in.zoneOffset;
    if (latitude == 0)
        latitude = std::copysign(0.000000001, latitude);
    if (longitude == 0)
        longitude = std::copysign(0.000000001, longitude);
    const double dst = in.daylightSaving ? 1 : 0;
    const double zoneMeridian = zoneOffset * (-15);
    const int monthNumber = in.date.month;
    const int shiftedMonth = monthNumber > 2 ? monthNumber - 3 : monthNumber + 9;
    const double shiftedYear = monthNumber > 2 ? year : year - 1;
    const double monthDays = Floor(30.6 * shiftedMonth + 0.5);
    const double yearDays = Floor((shiftedYear - 1976) * 365.25);
    if (elevation < 0)
        elevation = 0;

    for (int i = 0; i <= 288; ++i) {
        const double clockMinutes = 5.0 * i;
        const double clockHours = clockMinutes / 60;
        const double universalHours = clockHours - zoneOffset - dst;
        const double centuries =
            (monthDays + (universalHours / 24 + day) + yearDays - 8707.5) / 36525;
        const double meanAnomaly = Normalize360(35999.05 * centuries + 357.528);
        const double centreEquation =
            0.020 * std::sin(2 * meanAnomaly * k) + 1.915 * std::sin(meanAnomaly * k);
        const double sunLongitude = Normalize360(36000.77 * centuries + 280.46 + centreEquation);
        const double rightAscension = 0.053 * std::sin(4 * sunLongitude * k) +
                                      (sunLongitude - 2.466 * std::sin(2 * sunLongitude * k));
        const double obliquity = 23.4393 - 0.013 * centuries;
        const double declination =
            RadianFactor * ArcSin(std::sin(sunLongitude * k) * std::sin(obliquity * k));
        const double greenwichHourAngle = Normalize360(universalHours * 15 - 180 - centreEquation +
                                                       sunLongitude - rightAscension);
        const double timeEquation = (sunLongitude - centreEquation - rightAscension) / 15;
        const double clockOffset = (longitude - zoneMeridian) / 15 - timeEquation + dst;
        const double hourAngle = Normalize180(greenwichHourAngle - longitude);

        double sunrise, sunset;
        const double horizonAltitude = -0.8333 - 0.0347 * std::sqrt(elevation);
        const double halfArcCosine =
            ((std::sin(horizonAltitude * k) - std::sin(declination * k) * std::sin(latitude * k)) /
             std::cos(latitude * k)) /
            std::cos(declination * k);
        if (halfArcCosine > 1) { // the sun stays below the horizon
            sunrise = 1;
            sunset = 0;
        } else if (halfArcCosine < -1) { // the sun stays above it
            sunrise = 0;
            sunset = 1440;
        } else {
            const double halfArcMinutes = ArcCos(halfArcCosine) * RadianFactor * 4;
            // The window of a place a whole day ahead of its sun is that day earlier.
            const double offsetMinutes = std::remainder(clockOffset * 60, 1440.0);
            sunrise = 720 - halfArcMinutes + offsetMinutes;
            sunset = 720 + halfArcMinutes + offsetMinutes;
        }

        double solarMinutes = clockMinutes - clockOffset * 60;
        if (!(solarMinutes >= 0))
            solarMinutes += 1440;
        if (!(solarMinutes < 1440))
            solarMinutes -= 1440;
        const double morningAngle = (solarMinutes - 720) / 4 * (-1);
        const double altitude =
            RadianFactor * ArcSin(std::sin(declination * k) * std::sin(latitude * k) -
                                  std::cos((hourAngle + 180) * k) *
                                      (std::cos(declination * k) * std::cos(latitude * k)));
        const double northAzimuth =
            RadianFactor * ArcCos((std::tan(declination * k) * std::cos(latitude * k) +
                                   std::cos((hourAngle + 180) * k) * std::sin(latitude * k)) *
                                  std::cos(declination * k) / std::cos(altitude * k));
        const double azimuth =
            (0 < morningAngle && morningAngle < 180) ? 180 - northAzimuth : northAzimuth - 180;
        table[i] = (clockMinutes < sunrise || clockMinutes > sunset) ? BelowHorizon : azimuth;
    }
}

} // namespace horolux::testing
