// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-path computation: for each of the 289 moments of one day, every five
// minutes from 0:00 to 24:00 on the zone's clock, the sun's azimuth or the mark
// BelowHorizon.
#pragma once

#include <array>
#include <string>

#include "core/float_checks.h"
#include "core/time_zones.h"

namespace horolux {

// The texts and selected indices of the main window's inputs, exactly as the
// controls hold them; nothing is interpreted before ComputeSunPath runs.
struct SunPathInputs {
    std::string longitudeText, latitudeText, elevationText, dayText,
        yearText;      // Edit2, Edit1, Edit3, ComboBox1, ComboBox2
    int zoneIndex = 0; // ComboBox3's selected index
    std::string longitudeHemisphere, latitudeHemisphere,
        dstText;        // ComboBox7, ComboBox6, ComboBox4 texts
    int monthIndex = 0; // ComboBox5's selected index
    char decimalSeparator = '.';
};

using SunPathTable = std::array<double, 289>;

// Stored for a moment outside that day's sunrise-to-sunset window.
inline constexpr double BelowHorizon = -1000.0;

// The inputs of the computation, one for each control of the main window
// that it reads.
enum class SunPathField {
    Latitude,
    LatitudeHemisphere,
    Longitude,
    LongitudeHemisphere,
    Elevation,
    Day,
    Month,
    Year,
    Zone,
    Daylight
};

// The ranges the inputs are checked against.
inline constexpr double MinElevation = -500.0; // metres; the Dead Sea shore is at -430
inline constexpr double MaxElevation = 9000.0; // above the highest summit
inline constexpr double FirstYear = 1.0;
inline constexpr double LastYear = 9999.0;

// An input the computation cannot use: a text that is no number, no zone or
// month chosen, a value outside its range, a list's text that is none of its
// entries. field() names the input the user has to correct; what() says how.
class InputError : public HoroluxError {
public:
    InputError(SunPathField field, const std::string& message);
    SunPathField field() const noexcept { return field_; }

private:
    SunPathField field_;
};

// A day with every moment below the horizon: polar night. Not an input to
// correct, so it names none.
class NoSunError : public HoroluxError {
public:
    NoSunError();
};

// Reads every input first and refuses, with an InputError, what would give a
// wrong dial; the first failure in this order is reported:
//  - the five texts converted: longitude, latitude, elevation, day, year (a
//    text that would convert with the other decimal separator says so);
//  - a zone and a month chosen;
//  - latitude typed without a minus sign, at most 90, "North" or "South";
//  - longitude typed without a minus sign, at most 180, "East" or "West";
//  - the elevation from MinElevation to MaxElevation metres (below 0 it
//    counts as 0: there is no dip of the horizon);
//  - the year a whole number from FirstYear to LastYear;
//  - the day a whole number from 1 to 31, and within its month (Gregorian
//    leap years);
//  - daylight saving "Yes" or "No".
// A failure while reading leaves the table untouched. Then computes the
// entries in index order; an arithmetic failure (FloatError) at moment i
// writes entries ..i-1 and leaves entries i.. as they were. A day on which the
// sun is up at no moment is refused with NoSunError, leaving the table
// untouched.
void ComputeSunPath(const SunPathInputs& inputs, SunPathTable& table);

// The reading step alone: throws the InputError that ComputeSunPath would
// throw for these inputs, and computes nothing. For an action that has to
// know the inputs are sound before it asks the user anything more.
void CheckSunPathInputs(const SunPathInputs& inputs);

// A day's azimuths as ComputeSunPath gives them, with the sine of the sun's
// altitude at each moment it is up (-1 at the others).
struct SunDay {
    SunPathTable azimuths;
    SunPathTable altitudeSines;
};

// The same computation, refusals and failures, keeping the altitudes too.
SunDay ComputeSunDay(const SunPathInputs& inputs);

struct ColumnMath;
// The same with the given column functions (the tests hold both to the same
// figures); the one above takes the quickest the processor has.
void ComputeSunPath(const SunPathInputs& inputs, SunPathTable& table, const ColumnMath& columns);

} // namespace horolux
