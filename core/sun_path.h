// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-path computation: for each of the 289 moments of one day, every five
// minutes from 0:00 to 24:00 on the zone's clock, the sun's azimuth or the mark
// BelowHorizon.
#pragma once

#include <array>

#include "core/calendar.h"
#include "core/float_checks.h"
#include "core/time_zones.h"

namespace horolux {

// What the computation is asked for: one place on one day, as values. The
// program makes it from the window's texts (or the command line's), checking
// each with the user's words; nothing here is text.
struct SunRequest {
    double latitude = 0.0;       // degrees, positive north: -90 to 90
    double longitude = 0.0;      // degrees, positive east: -180 to 180
    double elevation = 0.0;      // metres, MinElevation to MaxElevation
    CivilDate date;              // a day of the years FirstYear to LastYear
    double zoneOffset = 0.0;     // hours, positive east: one of ZoneOffsets
    bool daylightSaving = false; // the clock runs an hour ahead

    friend bool operator==(const SunRequest&, const SunRequest&) = default;
};

using SunPathTable = std::array<double, 289>;

// Stored for a moment outside that day's sunrise-to-sunset window.
inline constexpr double BelowHorizon = -1000.0;

// The ranges the inputs are checked against.
inline constexpr double MinElevation = -500.0; // metres; the Dead Sea shore is at -430
inline constexpr double MaxElevation = 9000.0; // above the highest summit
inline constexpr int FirstYear = 1;
inline constexpr int LastYear = 9999;

// A day with every moment below the horizon: polar night. Not an input to
// correct, so it names none.
class NoSunError : public HoroluxError {
public:
    NoSunError();
};

// A request the computation could not answer soundly: a value that is not a
// number, or outside its range, or a date that is no day. The program checks
// every input before it asks, with the user's words, so this only says that
// a caller skipped that step; the message names the value, for the error
// report.
class RequestOutOfRange : public HoroluxError {
public:
    using HoroluxError::HoroluxError;
};

// Whether every value of the request is within the ranges above (a
// RequestOutOfRange otherwise).
bool IsWithinRange(const SunRequest& request);

// The day's table: for each moment, in index order, the sun's azimuth or
// BelowHorizon. A request outside the ranges is refused with
// RequestOutOfRange, leaving the table untouched. An arithmetic failure
// (FloatError) at moment i writes entries ..i-1 and leaves entries i.. as
// they were. A day on which the sun is up at no moment is refused with
// NoSunError, leaving the table untouched.
void ComputeSunPath(const SunRequest& request, SunPathTable& table);

// A day's azimuths as ComputeSunPath gives them, with the sine of the sun's
// altitude at each moment it is up (-1 at the others).
struct SunDay {
    SunPathTable azimuths;
    SunPathTable altitudeSines;
};

// The same computation, refusals and failures, keeping the altitudes too.
SunDay ComputeSunDay(const SunRequest& request);

struct ColumnMath;
// The same with the given column functions (the tests hold both to the same
// figures); the one above takes the quickest the processor has.
void ComputeSunPath(const SunRequest& request, SunPathTable& table, const ColumnMath& columns);

} // namespace horolux
