#include "sun_path.h"

#include <cmath>
#include <cstdint>

#include "angle.h"
#include "hemispheres.h"
#include "number_text.h"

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

DayConstants ReadInputs(const SunPathInputs& in) {
    const char separator = in.decimalSeparator;
    DayConstants c{};
    // Converted in this order so that the first bad text is the one reported.
    c.longitude = TextToFloat(in.longitudeText, separator);
    c.latitude = TextToFloat(in.latitudeText, separator);
    const double elevation = TextToFloat(in.elevationText, separator);
    c.dayOfMonth = TextToFloat(in.dayText, separator);
    const double year = TextToFloat(in.yearText, separator);

    // A box without a selected entry has no offset or month to give; computing
    // with an index outside the lists would read outside the zone table or
    // silently take December of the year before.
    if (in.zoneIndex < 0 || in.zoneIndex >= static_cast<int>(ZoneOffsets.size()))
        throw InputError("Choose a time zone from the list");
    if (in.monthIndex < 0 || in.monthIndex > 11)
        throw InputError("Choose a month from the list");
    c.zoneOffset = ZoneOffsets[static_cast<std::size_t>(in.zoneIndex)];

    // Exactly 0 would put the observer on a pole of the formulas below.
    if (c.latitude == 0.0)
        c.latitude = 0.000000001;
    if (c.longitude == 0.0)
        c.longitude = 0.000000001;
    const Hemispheres hemispheres = ParseHemispheres(in.latitudeHemisphere, in.longitudeHemisphere);
    if (hemispheres.eastLongitude)
        c.longitude = -c.longitude;
    if (hemispheres.southLatitude)
        c.latitude = -c.latitude;
    c.dstShift = in.dstText == "Yes" ? 1.0 : 0.0;
    c.zoneMeridian = c.zoneOffset * (-15.0);

    // The day count runs on a calendar that starts its year on 1 March, so the
    // leap day falls at the end of the counted year.
    const int monthNumber = in.monthIndex + 1;
    int shiftedMonth;
    double shiftedYear;
    if (monthNumber > 2) {
        shiftedMonth = monthNumber - 3;
        shiftedYear = year;
    } else {
        shiftedMonth = monthNumber + 9;
        shiftedYear = year - 1.0;
    }
    c.monthDays = Floor(30.6 * shiftedMonth + 0.5);
    // Not checked before the floor: a product past the double range is, like
    // any value past the 32-bit range, an invalid conversion.
    c.yearDays = Floor((shiftedYear - 1976.0) * 365.25);

    c.sinLatitude = std::sin(Checked(c.latitude * k));
    c.cosLatitude = std::cos(c.latitude * k);
    // Below sea level there is no dip of the horizon: count it as sea level
    // rather than letting the square root fail into a whole-day window.
    const double dipElevation = elevation > 0.0 ? elevation : 0.0;
    const double horizonAltitude = Checked(-0.8333 - 0.0347 * SquareRoot(dipElevation));
    c.sinHorizonAltitude = std::sin(Checked(horizonAltitude * k));
    return c;
}

// The sunrise-to-sunset window of one moment, in clock minutes.
struct Window {
    double sunrise, sunset;
    bool Contains(double minutes) const { return !(minutes < sunrise || minutes > sunset); }
};

Window DaylightWindow(const DayConstants& c, double sinDeclination, double cosDeclination,
                      double clockOffset) {
    constexpr Window wholeDay{0.0, 1440.0};
    constexpr Window empty{1.0, 0.0}; // contains no moment
    try {
        const double halfArcCosine =
            Divide(Divide(c.sinHorizonAltitude - sinDeclination * c.sinLatitude, c.cosLatitude),
                   cosDeclination);
        // Above 1 the sun never reaches the horizon altitude that day (polar
        // night): no moment is inside. Below -1 it never sinks to it (polar
        // day): the whole day is, as for any other failure of this step.
        if (halfArcCosine > 1.0)
            return empty;
        if (halfArcCosine < -1.0)
            return wholeDay;
        // Inside [-1, 1] the library's arc cosine agrees with the program's
        // atan2 form to the last bit or two, and is faster; the window's edges
        // only decide which moments are drawn.
        const double halfArcMinutes = Checked(std::acos(halfArcCosine) * RadianFactor * 4.0);
        const double offsetMinutes = Checked(clockOffset * 60.0);
        return {Checked(720.0 - halfArcMinutes + offsetMinutes),
                Checked(720.0 + halfArcMinutes + offsetMinutes)};
    } catch (const FloatError&) {
        return wholeDay;
    }
}

} // namespace

void ComputeSunPath(const SunPathInputs& inputs, SunPathTable& table) {
    const DayConstants c = ReadInputs(inputs);

    for (std::size_t i = 0; i < table.size(); ++i) {
        const double clockMinutes = 5.0 * static_cast<double>(i);
        const double clockHours = clockMinutes / 60.0;
        const double universalHours = Checked(clockHours - c.zoneOffset - c.dstShift);
        const double centuries = Checked(
            (c.monthDays + (universalHours / 24.0 + c.dayOfMonth) + c.yearDays - 8707.5) / 36525.0);

        // Solar position. Every sine is taken as written: a double-angle
        // identity would save time but move the last bit of the declination
        // and hour angle, which the arc cosine of the azimuth magnifies near
        // the meridian.
        const double meanAnomaly = Normalize360(Checked(35999.05 * centuries + 357.528));
        const double centreEquation =
            0.020 * std::sin(2.0 * meanAnomaly * k) + 1.915 * std::sin(meanAnomaly * k);
        const double sunLongitude =
            Normalize360(Checked(36000.77 * centuries + 280.46 + centreEquation));
        const double sinLong = std::sin(sunLongitude * k);
        const double rightAscension = 0.053 * std::sin(4.0 * sunLongitude * k) +
                                      (sunLongitude - 2.466 * std::sin(2.0 * sunLongitude * k));
        const double obliquity = Checked(23.4393 - 0.013 * centuries);
        const double declination =
            RadianFactor * ArcTan(sinLong * Checked(std::tan(obliquity * k)));
        const double greenwichHourAngle = Normalize360(Checked(
            universalHours * 15.0 - 180.0 - centreEquation + sunLongitude - rightAscension));
        const double timeEquation = (sunLongitude - centreEquation - rightAscension) / 15.0;
        const double clockOffset =
            Checked((c.longitude - c.zoneMeridian) / 15.0 - timeEquation + c.dstShift);
        const double hourAngle = Normalize180(Checked(greenwichHourAngle - c.longitude));

        const double sinDeclination = std::sin(declination * k);
        const double cosDeclination = std::cos(declination * k);
        const Window window = DaylightWindow(c, sinDeclination, cosDeclination, clockOffset);

        // Apparent solar time decides on which side of the meridian the sun is.
        double solarMinutes = Checked(clockMinutes - clockOffset * 60.0);
        if (!(solarMinutes >= 0.0))
            solarMinutes += 1440.0;
        if (!(solarMinutes < 1440.0))
            solarMinutes -= 1440.0;
        const double morningAngle = (solarMinutes - 720.0) / 4.0 * (-1.0);

        // A moment outside the window is marked, and its azimuth, which
        // nothing would read, is not computed.
        if (!window.Contains(clockMinutes)) {
            table[i] = BelowHorizon;
            continue;
        }

        // The half turn is added in degrees before the conversion, so this is
        // cos(hour angle + 3.141592 rad), not exactly -cos(hour angle). Near
        // the meridian the arc cosine below magnifies the last bit of its
        // argument, so these terms are computed exactly as written.
        const double cosHalfTurnHourAngle = std::cos((hourAngle + 180.0) * k);
        const double altitude =
            RadianFactor * ArcSin(sinDeclination * c.sinLatitude -
                                  cosHalfTurnHourAngle * (cosDeclination * c.cosLatitude));
        const double cosNorthAzimuth = Divide(
            (std::tan(declination * k) * c.cosLatitude + cosHalfTurnHourAngle * c.sinLatitude) *
                cosDeclination,
            std::cos(altitude * k));
        if (!(cosNorthAzimuth >= -1.0 && cosNorthAzimuth <= 1.0)) [[unlikely]]
            RaiseFloatFault(FloatFault::InvalidOperation);
        // Same domain as the atan2 form; within a few units of the last place.
        const double northAzimuth = RadianFactor * std::acos(cosNorthAzimuth);
        table[i] = (0.0 < morningAngle && morningAngle < 180.0) ? 180.0 - northAzimuth
                                                                : northAzimuth - 180.0;
    }
}

} // namespace horolux
