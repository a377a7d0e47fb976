// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An independent, high-precision position of the sun, from libnova's VSOP87
// theory, for judging the program's low-precision model in the tests.
//
// libnova's solar coordinates are referred to the ecliptic and equinox of
// J2000 and leave out the aberration; used as they come they drift from the
// true sky by the precession, about 0.014 degrees a year (0.7 degrees in
// 1950). So the position is built here from its parts: the geometric J2000
// position, precessed to the date, then nutation and aberration, and the
// hour angle from the apparent sidereal time.
#pragma once

#include <libnova/julian_day.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <map>

namespace horolux::testing {

struct Equatorial {
    double rightAscension, declination; // degrees, true equator and equinox of date
};

struct Horizontal {
    double azimuth;  // degrees from south, positive toward east (as in SunPath)
    double altitude; // degrees, geometric (no refraction)
};

namespace reference_detail {

constexpr double Radian = 3.14159265358979323846 / 180.0;
constexpr double J2000Obliquity = 23.4392911; // degrees, IAU 1976

inline double Wrap180(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180.0)
        degrees -= 360.0;
    if (degrees <= -180.0)
        degrees += 360.0;
    return degrees;
}

// Ecliptic (longitude, latitude) to equatorial with the given obliquity.
inline Equatorial FromEcliptic(double longitude, double latitude, double obliquity) {
    const double l = longitude * Radian, b = latitude * Radian, e = obliquity * Radian;
    const double ra =
        std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
    const double dec =
        std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l));
    return {std::fmod(ra / Radian + 360.0, 360.0), dec / Radian};
}

inline void ToEcliptic(const Equatorial& q, double obliquity, double& longitude, double& latitude) {
    const double a = q.rightAscension * Radian, d = q.declination * Radian, e = obliquity * Radian;
    longitude =
        std::atan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a)) / Radian;
    latitude =
        std::asin(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a)) / Radian;
}

} // namespace reference_detail

// The sun's apparent geocentric place at a moment of dynamical time (JDE).
inline Equatorial ApparentSun(double jde) {
    using namespace reference_detail;
    ln_helio_posn geometric; // heliocentric Earth + 180 degrees, J2000 ecliptic
    ln_get_solar_geom_coords(jde, &geometric);
    // Into the J2000 equator, then precessed to the mean equator of the date.
    const Equatorial j2000 = FromEcliptic(geometric.L, geometric.B, J2000Obliquity);
    ln_equ_posn meanJ2000{j2000.rightAscension, j2000.declination}, meanOfDate;
    ln_get_equ_prec2(&meanJ2000, JD2000, jde, &meanOfDate);

    ln_nutation nutation; // .ecliptic is the mean obliquity of the date
    ln_get_nutation(jde, &nutation);
    double longitude, latitude;
    ToEcliptic({meanOfDate.ra, meanOfDate.dec}, nutation.ecliptic, longitude, latitude);
    // FK5 correction, nutation in longitude, and the annual aberration.
    const double aberration = 20.4898 / 3600.0 / geometric.R;
    longitude += -0.09033 / 3600.0 + nutation.longitude - aberration;
    return FromEcliptic(longitude, latitude, nutation.ecliptic + nutation.obliquity);
}

// Dynamical minus universal time in seconds, from the polynomials fitted to
// the observed values (Espenak and Meeus) for 1950 to 2050; libnova's own
// extrapolation is nearly a minute too large by 2020.
inline double DeltaTSeconds(double julianDayUt) {
    const double y = 2000.0 + (julianDayUt - JD2000) / 365.25;
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

// The sun in the sky of a place at a moment of universal time. The apparent
// place changes slowly, so it is computed on the hour and interpolated in
// between (the error of that is about 1e-6 degrees); VSOP87 is costly.
class ReferenceSun {
public:
    Horizontal At(double julianDayUt, double latitudeNorth, double longitudeEast) {
        const Equatorial sun = Interpolated(julianDayUt);
        ln_equ_posn equ{sun.rightAscension, sun.declination};
        ln_lnlat_posn observer{longitudeEast, latitudeNorth};
        ln_hrz_posn hrz;
        // Hour angle from the apparent sidereal time, which belongs with an
        // apparent place (ln_get_hrz_from_equ takes the mean one).
        ln_get_hrz_from_equ_sidereal_time(&equ, &observer,
                                          ln_get_apparent_sidereal_time(julianDayUt), &hrz);
        // libnova counts azimuth from south toward west.
        return {-reference_detail::Wrap180(hrz.az), hrz.alt};
    }

private:
    Equatorial Node(long hour) {
        const auto found = nodes_.find(hour);
        if (found != nodes_.end())
            return found->second;
        const double jd = static_cast<double>(hour) / 24.0;
        const Equatorial place = ApparentSun(jd + DeltaTSeconds(jd) / 86400.0);
        nodes_.emplace(hour, place);
        return place;
    }

    Equatorial Interpolated(double julianDayUt) {
        const double hours = julianDayUt * 24.0;
        const long before = static_cast<long>(std::floor(hours));
        const double f = hours - static_cast<double>(before);
        const Equatorial a = Node(before), b = Node(before + 1);
        const double ra =
            a.rightAscension + f * reference_detail::Wrap180(b.rightAscension - a.rightAscension);
        return {std::fmod(ra + 360.0, 360.0), a.declination + f * (b.declination - a.declination)};
    }

    std::map<long, Equatorial> nodes_;
};

// The Julian day at 0:00 universal time of a calendar date.
inline double JulianDayAtMidnight(int year, int month, int day) {
    ln_date date{year, month, day, 0, 0, 0.0};
    return ln_get_julian_day(&date);
}

} // namespace horolux::testing
