// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sun_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

#include "core/angle.h"
#include "core/calendar.h"
#include "core/column_math.h"

namespace horolux {
namespace {

constexpr double k = DegreeFactor;

// Everything read from the inputs, fixed for the whole day.
struct DayConstants {
    double longitude; // degrees, positive west
    double latitude;  // degrees, positive north
    double dayOfMonth;
    double zoneOffset;
    double dstShift;
    double zoneMeridian;
    double monthDays;
    double yearDays;
    // Latitude and horizon terms that every moment uses unchanged.
    double sinLatitude, cosLatitude, sinHorizonAltitude;
};

bool IsZoneOffset(double hours) {
    return std::find(ZoneOffsets.begin(), ZoneOffsets.end(), hours) != ZoneOffsets.end();
}

// Why the request cannot be computed, or nullptr when it can. The checks
// written so that a NaN fails them.
const char* RangeFault(const SunRequest& r) {
    if (!(r.latitude >= -90.0 && r.latitude <= 90.0))
        return "The latitude is outside -90 to 90 degrees";
    if (!(r.longitude >= -180.0 && r.longitude <= 180.0))
        return "The longitude is outside -180 to 180 degrees";
    if (!(r.elevation >= MinElevation && r.elevation <= MaxElevation))
        return "The elevation is outside -500 to 9000 meters";
    if (!(r.date.year >= FirstYear && r.date.year <= LastYear) || !IsCalendarDay(r.date))
        return "The date is no day of the years 1 to 9999";
    if (!IsZoneOffset(r.zoneOffset))
        return "The time-zone offset is none of the list's";
    return nullptr;
}

DayConstants DayConstantsOf(const SunRequest& r) {
    if (const char* fault = RangeFault(r))
        throw RequestOutOfRange(fault);
    DayConstants c{};
    // The formulas below count longitude positive west.
    c.latitude = r.latitude;
    c.longitude = -r.longitude;
    c.dayOfMonth = r.date.day;
    c.zoneOffset = r.zoneOffset;
    // Exactly 0 would put the observer on a pole of the formulas below; the
    // nudge keeps the side a signed zero gives.
    if (c.latitude == 0.0)
        c.latitude = std::copysign(0.000000001, c.latitude);
    if (c.longitude == 0.0)
        c.longitude = std::copysign(0.000000001, c.longitude);
    c.dstShift = r.daylightSaving ? 1.0 : 0.0;
    c.zoneMeridian = c.zoneOffset * (-15.0);

    // The day count runs on a calendar that starts its year on 1 March, so the
    // leap day falls at the end of the counted year.
    const int monthNumber = r.date.month;
    int shiftedMonth;
    double shiftedYear;
    if (monthNumber > 2) {
        shiftedMonth = monthNumber - 3;
        shiftedYear = r.date.year;
    } else {
        shiftedMonth = monthNumber + 9;
        shiftedYear = r.date.year - 1.0;
    }
    c.monthDays = Floor(30.6 * shiftedMonth + 0.5);
    // Within the years of the range the count is a few million days at most.
    c.yearDays = Floor((shiftedYear - 1976.0) * 365.25);

    c.sinLatitude = std::sin(Checked(c.latitude * k));
    c.cosLatitude = std::cos(c.latitude * k);
    // Below sea level there is no dip of the horizon: count it as sea level
    // rather than letting the square root fail into a whole-day window.
    const double dipElevation = r.elevation > 0.0 ? r.elevation : 0.0;
    const double horizonAltitude = Checked(-0.8333 - 0.0347 * SquareRoot(dipElevation));
    c.sinHorizonAltitude = std::sin(Checked(horizonAltitude * k));
    return c;
}

// The sunrise-to-sunset window of one moment, in clock minutes.
struct Window {
    double sunrise, sunset;
    // The sun only just reaches, or only just fails to reach, the horizon
    // altitude: the last bit of the declination decides which window it is.
    bool atTheLimit = false;
    bool Contains(double minutes) const { return !(minutes < sunrise || minutes > sunset); }
    // A moment this close to an edge is inside or outside by its last bits.
    bool Borders(double minutes) const {
        return atTheLimit || std::abs(minutes - sunrise) < 1e-6 ||
               std::abs(minutes - sunset) < 1e-6;
    }
};

// The cosine of half the day's arc above the horizon altitude; nullopt when
// that step fails, which makes the window the whole day.
std::optional<double> HalfArcCosine(const DayConstants& c, double sinDeclination,
                                    double cosDeclination) {
    try {
        return Divide(Divide(c.sinHorizonAltitude - sinDeclination * c.sinLatitude, c.cosLatitude),
                      cosDeclination);
    } catch (const FloatError&) {
        return std::nullopt;
    }
}

// Whether the window's arc cosine is taken at all.
bool HasArc(std::optional<double> halfArcCosine) {
    return halfArcCosine && *halfArcCosine >= -1.0 && *halfArcCosine <= 1.0;
}

// The window from its half-arc cosine and, when HasArc, that value's arc
// cosine (the library's, which agrees with the program's atan2 form to the
// last bit or two and is faster; the edges only decide which moments are
// drawn).
Window WindowFrom(std::optional<double> halfArcCosine, double arcCosine, double clockOffset) {
    constexpr Window wholeDay{0.0, 1440.0};
    constexpr Window empty{1.0, 0.0}; // contains no moment
    if (!halfArcCosine)
        return wholeDay;
    const bool atTheLimit = std::abs(std::abs(*halfArcCosine) - 1.0) < 1e-9;
    // Above 1 the sun never reaches the horizon altitude that day (polar
    // night): no moment is inside. Below -1 it never sinks to it (polar
    // day): the whole day is, as for any other failure of this step.
    if (*halfArcCosine > 1.0)
        return {empty.sunrise, empty.sunset, atTheLimit};
    if (*halfArcCosine < -1.0)
        return {wholeDay.sunrise, wholeDay.sunset, atTheLimit};
    try {
        const double halfArcMinutes = Checked(arcCosine * RadianFactor * 4.0);
        // A place more than half a day from its zone's meridian (Kiritimati at
        // 157 West on GMT+14, say) has a clock a whole day ahead of its sun:
        // its window is that day earlier, or it would lie wholly past 24:00
        // and the dial would be empty. Within half a day this changes
        // nothing (the remainder of a smaller value is the value itself).
        const double offsetMinutes = std::remainder(Checked(clockOffset * 60.0), 1440.0);
        return {Checked(720.0 - halfArcMinutes + offsetMinutes),
                Checked(720.0 + halfArcMinutes + offsetMinutes), atTheLimit};
    } catch (const FloatError&) {
        return wholeDay;
    }
}

Window DaylightWindow(const DayConstants& c, double sinDeclination, double cosDeclination,
                      double clockOffset) {
    const std::optional<double> halfArcCosine = HalfArcCosine(c, sinDeclination, cosDeclination);
    return WindowFrom(halfArcCosine, HasArc(halfArcCosine) ? std::acos(*halfArcCosine) : 0.0,
                      clockOffset);
}

// The clock, the day count and the sun's mean anomaly of moment i, the part
// both ways of computing an entry share exactly.
struct Moment {
    double clockMinutes, universalHours, centuries, meanAnomaly;
};

Moment MomentOf(const DayConstants& c, std::size_t i) {
    Moment m;
    m.clockMinutes = 5.0 * static_cast<double>(i);
    const double clockHours = m.clockMinutes / 60.0;
    m.universalHours = Checked(clockHours - c.zoneOffset - c.dstShift);
    m.centuries = Checked(
        (c.monthDays + (m.universalHours / 24.0 + c.dayOfMonth) + c.yearDays - 8707.5) / 36525.0);
    m.meanAnomaly = Normalize360(Checked(35999.05 * m.centuries + 357.528));
    return m;
}

// On which side of the meridian the sun stands, from apparent solar time.
bool EastOfTheMeridian(double clockMinutes, double clockOffset) {
    double solarMinutes = Checked(clockMinutes - clockOffset * 60.0);
    if (!(solarMinutes >= 0.0))
        solarMinutes += 1440.0;
    if (!(solarMinutes < 1440.0))
        solarMinutes -= 1440.0;
    const double morningAngle = (solarMinutes - 720.0) / 4.0 * (-1.0);
    return 0.0 < morningAngle && morningAngle < 180.0;
}

double AzimuthFromSouth(bool east, double northAzimuth) {
    return east ? 180.0 - northAzimuth : northAzimuth - 180.0;
}

// Entry i with every term taken as written: each sine of its own angle, the
// declination and altitude through their arc sines. Used where the quick
// form below is not trusted to the last bits: near the meridian and the
// zenith, where the arc cosine of the azimuth magnifies them, and for a
// moment on the edge of the window.
// How far past -1 or 1 the azimuth's arc cosine argument may come from the
// angle convention alone, times the altitude's cosine: the altitude is up to
// 2.1e-7 of itself (at most 3.3e-7 rad) too large, which takes at most that
// much off its cosine; three times that, to be sure. See ExactEntry.
constexpr double MeridianSlack = 1e-6;

double ExactEntry(const DayConstants& c, std::size_t i, double* altitudeSine = nullptr) {
    const Moment m = MomentOf(c, i);
    const double centreEquation =
        0.020 * std::sin(2.0 * m.meanAnomaly * k) + 1.915 * std::sin(m.meanAnomaly * k);
    const double sunLongitude =
        Normalize360(Checked(36000.77 * m.centuries + 280.46 + centreEquation));
    const double rightAscension = 0.053 * std::sin(4.0 * sunLongitude * k) +
                                  (sunLongitude - 2.466 * std::sin(2.0 * sunLongitude * k));
    const double obliquity = Checked(23.4393 - 0.013 * m.centuries);
    // sin(declination) = sin(longitude) sin(obliquity). (The arc tangent of
    // sin(longitude) tan(obliquity) is the reduction to right ascension's
    // identity, off by up to a degree between solstice and equinox.)
    const double declination =
        RadianFactor * ArcSin(std::sin(sunLongitude * k) * std::sin(Checked(obliquity * k)));
    const double greenwichHourAngle = Normalize360(
        Checked(m.universalHours * 15.0 - 180.0 - centreEquation + sunLongitude - rightAscension));
    const double timeEquation = (sunLongitude - centreEquation - rightAscension) / 15.0;
    const double clockOffset =
        Checked((c.longitude - c.zoneMeridian) / 15.0 - timeEquation + c.dstShift);
    const double hourAngle = Normalize180(Checked(greenwichHourAngle - c.longitude));

    const double sinDeclination = std::sin(declination * k);
    const double cosDeclination = std::cos(declination * k);
    const Window window = DaylightWindow(c, sinDeclination, cosDeclination, clockOffset);
    const bool east = EastOfTheMeridian(m.clockMinutes, clockOffset);
    // A moment outside the window is marked, and its azimuth, which nothing
    // would read, is not computed.
    if (!window.Contains(m.clockMinutes))
        return BelowHorizon;

    // The half turn is added in degrees before the conversion, so this is
    // cos(hour angle + 3.141592 rad), not exactly -cos(hour angle).
    const double cosHalfTurnHourAngle = std::cos((hourAngle + 180.0) * k);
    const double altitude =
        RadianFactor * ArcSin(sinDeclination * c.sinLatitude -
                              cosHalfTurnHourAngle * (cosDeclination * c.cosLatitude));
    const double cosAltitude = std::cos(altitude * k);
    double cosNorthAzimuth =
        Divide((std::tan(declination * k) * c.cosLatitude + cosHalfTurnHourAngle * c.sinLatitude) *
                   cosDeclination,
               cosAltitude);
    if (!(cosNorthAzimuth >= -1.0 && cosNorthAzimuth <= 1.0)) [[unlikely]] {
        // RadianFactor rests on 3.141592, so the altitude comes back a
        // little large and its cosine a little small: with the sun on the
        // meridian at a sampled moment (Quezon City at 12:10 on 12 Feb
        // 2027) the quotient passes -1 or 1 by parts in ten million. That is
        // the sun due south or north, not a failure; beyond such slack the
        // step still fails.
        if (!(std::abs(cosNorthAzimuth) <= 1.0 + MeridianSlack / cosAltitude))
            RaiseFloatFault(FloatFault::InvalidOperation);
        cosNorthAzimuth = std::copysign(1.0, cosNorthAzimuth);
    }
    if (altitudeSine)
        *altitudeSine = std::sin(altitude * k);
    // Same domain as the atan2 form; within a few units of the last place.
    return AzimuthFromSouth(east, RadianFactor * std::acos(cosNorthAzimuth));
}

// Limits of the quick form, far from where its last bits could show (see
// ExactEntry): the declination within 0.1 degrees of a pole, the sun within
// 5 degrees of the zenith or 6 degrees of the meridian.
constexpr double PolarDeclinationSine = 0.9999985; // sin 89.9 degrees
constexpr double ZenithAltitudeSine = 0.99619;     // sin 85 degrees
constexpr double MeridianCosine = 0.99452;         // cos 6 degrees

constexpr std::size_t Moments = std::tuple_size_v<SunPathTable>;
using Column = std::array<double, Moments>;

// The whole day at once, in passes over columns of the moments, so that the
// sines and arc cosines go through the column functions and independent
// moments overlap. The sines of double and quadruple angles come from the
// single angle's sine and cosine, and the declination's and the altitude's
// sine and cosine straight from their arc sines' arguments (RadianFactor
// times DegreeFactor is 1 to the last bit): the same values but for the last
// bits, which only the cases left to ExactEntry would magnify. Throws
// FloatError as soon as any moment fails, having written nothing.
void QuickTable(const DayConstants& c, const ColumnMath& columns, SunPathTable& table,
                SunPathTable* altitudeSines) {
    Column clockMinutes, universalHours, centuries, angle, sines, cosines;
    for (std::size_t i = 0; i < Moments; ++i) {
        const Moment m = MomentOf(c, i);
        clockMinutes[i] = m.clockMinutes;
        universalHours[i] = m.universalHours;
        centuries[i] = m.centuries;
        angle[i] = m.meanAnomaly * k;
    }
    columns.sinCos(angle.data(), sines.data(), cosines.data(), Moments);

    Column centreEquation, sunLongitude;
    for (std::size_t i = 0; i < Moments; ++i) {
        centreEquation[i] = 0.020 * (2.0 * sines[i] * cosines[i]) + 1.915 * sines[i];
        sunLongitude[i] =
            Normalize360(Checked(36000.77 * centuries[i] + 280.46 + centreEquation[i]));
        angle[i] = sunLongitude[i] * k;
    }
    columns.sinCos(angle.data(), sines.data(), cosines.data(), Moments);

    // The obliquity changes by a few millionths of a degree within the day:
    // its sine follows from the first moment's by the first-order term, whose
    // neglected remainder is far below the last bit.
    const double firstObliquity = Checked(23.4393 - 0.013 * centuries[0]);
    const double sinFirstObliquity = std::sin(Checked(firstObliquity * k));
    const double cosFirstObliquity = std::cos(firstObliquity * k);

    std::array<bool, Moments> exact{}, east{};
    Column sinDeclination, cosDeclination, clockOffset, arcCosineArgument;
    std::array<std::optional<double>, Moments> halfArcCosine;
    for (std::size_t i = 0; i < Moments; ++i) {
        const double sinDoubleLong = 2.0 * sines[i] * cosines[i];
        const double cosDoubleLong = (cosines[i] - sines[i]) * (cosines[i] + sines[i]);
        const double rightAscension = 0.053 * (2.0 * sinDoubleLong * cosDoubleLong) +
                                      (sunLongitude[i] - 2.466 * sinDoubleLong);
        const double obliquity = Checked(23.4393 - 0.013 * centuries[i]);
        const double sinObliquity =
            sinFirstObliquity + cosFirstObliquity * ((obliquity - firstObliquity) * k);
        sinDeclination[i] = sines[i] * sinObliquity;
        exact[i] = !(std::abs(sinDeclination[i]) < PolarDeclinationSine);
        cosDeclination[i] =
            exact[i] ? 1.0 : std::sqrt((1.0 - sinDeclination[i]) * (1.0 + sinDeclination[i]));
        const double greenwichHourAngle =
            Normalize360(Checked(universalHours[i] * 15.0 - 180.0 - centreEquation[i] +
                                 sunLongitude[i] - rightAscension));
        const double timeEquation = (sunLongitude[i] - centreEquation[i] - rightAscension) / 15.0;
        clockOffset[i] = Checked((c.longitude - c.zoneMeridian) / 15.0 - timeEquation + c.dstShift);
        const double hourAngle = Normalize180(Checked(greenwichHourAngle - c.longitude));
        angle[i] = (hourAngle + 180.0) * k;

        east[i] = EastOfTheMeridian(clockMinutes[i], clockOffset[i]);
        halfArcCosine[i] = HalfArcCosine(c, sinDeclination[i], cosDeclination[i]);
        arcCosineArgument[i] = HasArc(halfArcCosine[i]) ? *halfArcCosine[i] : 0.0;
    }
    Column halfArc, cosHalfTurnHourAngle;
    columns.acos(arcCosineArgument.data(), halfArc.data(), Moments);
    columns.cos(angle.data(), cosHalfTurnHourAngle.data(), Moments);

    std::array<bool, Moments> below{};
    Column quickAltitudeSines;
    quickAltitudeSines.fill(-1.0);
    for (std::size_t i = 0; i < Moments; ++i) {
        arcCosineArgument[i] = 0.0;
        if (exact[i])
            continue;
        const Window window = WindowFrom(halfArcCosine[i], halfArc[i], clockOffset[i]);
        if (window.Borders(clockMinutes[i])) {
            exact[i] = true;
            continue;
        }
        below[i] = !window.Contains(clockMinutes[i]);
        if (below[i])
            continue;
        const double sinAltitude = sinDeclination[i] * c.sinLatitude -
                                   cosHalfTurnHourAngle[i] * (cosDeclination[i] * c.cosLatitude);
        quickAltitudeSines[i] = sinAltitude;
        if (!(std::abs(sinAltitude) < ZenithAltitudeSine)) {
            exact[i] = true;
            continue;
        }
        const double cosAltitude = std::sqrt((1.0 - sinAltitude) * (1.0 + sinAltitude));
        const double cosNorthAzimuth =
            (sinDeclination[i] * c.cosLatitude +
             cosHalfTurnHourAngle[i] * c.sinLatitude * cosDeclination[i]) /
            cosAltitude;
        if (!(std::abs(cosNorthAzimuth) < MeridianCosine)) {
            exact[i] = true;
            continue;
        }
        arcCosineArgument[i] = cosNorthAzimuth;
    }
    Column northAzimuth;
    columns.acos(arcCosineArgument.data(), northAzimuth.data(), Moments);
    if (altitudeSines)
        *altitudeSines = quickAltitudeSines;

    SunPathTable result;
    for (std::size_t i = 0; i < Moments; ++i) {
        if (exact[i])
            result[i] = ExactEntry(c, i, altitudeSines ? &(*altitudeSines)[i] : nullptr);
        else if (below[i])
            result[i] = BelowHorizon;
        else
            result[i] = AzimuthFromSouth(east[i], RadianFactor * northAzimuth[i]);
    }
    table = result;
}

} // namespace

bool IsWithinRange(const SunRequest& request) {
    return RangeFault(request) == nullptr;
}

void ComputeSunPath(const SunRequest& request, SunPathTable& table) {
    ComputeSunPath(request, table, Columns());
}

namespace {

// The day into table, and where asked the altitudes' sines into
// altitudeSines, with the refusals and the failure as ComputeSunPath states.
void ComputeDay(const SunRequest& request, SunPathTable& table, const ColumnMath& columns,
                SunPathTable* altitudeSines) {
    const DayConstants c = DayConstantsOf(request);
    SunPathTable day = table;
    try {
        QuickTable(c, columns, day, altitudeSines);
    } catch (const FloatError&) {
        // Some moment fails. Compute the day again moment by moment, as
        // written, so that the entries before the failing moment are written
        // and the error is the one that moment's own step raises.
        std::size_t i = 0;
        try {
            for (; i < day.size(); ++i)
                day[i] = ExactEntry(c, i, altitudeSines ? &(*altitudeSines)[i] : nullptr);
        } catch (const FloatError&) {
            std::copy(day.begin(), day.begin() + static_cast<std::ptrdiff_t>(i), table.begin());
            throw;
        }
    }
    // A sheet without a single line would only show the frame: say why.
    if (std::all_of(day.begin(), day.end(), [](double entry) { return entry == BelowHorizon; }))
        throw NoSunError();
    table = day;
}

} // namespace

void ComputeSunPath(const SunRequest& request, SunPathTable& table, const ColumnMath& columns) {
    ComputeDay(request, table, columns, nullptr);
}

SunDay ComputeSunDay(const SunRequest& request) {
    SunDay day;
    day.azimuths.fill(BelowHorizon);
    day.altitudeSines.fill(-1.0);
    ComputeDay(request, day.azimuths, Columns(), &day.altitudeSines);
    for (std::size_t i = 0; i < day.azimuths.size(); ++i)
        if (day.azimuths[i] == BelowHorizon)
            day.altitudeSines[i] = -1.0;
    return day;
}

NoSunError::NoSunError() : HoroluxError("The sun does not rise there on that day") {}

} // namespace horolux
