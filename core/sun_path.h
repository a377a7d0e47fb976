// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-path computation: for each of the 289 moments of one day, every five
// minutes from 0:00 to 24:00 on the zone's clock, the sun's azimuth or the mark
// BelowHorizon.
#pragma once

#include <array>

#include "core/float_checks.h"
#include "core/sun_request.h"
#include "core/time_zones.h"

namespace horolux {

using SunPathTable = std::array<double, 289>;

// Stored for a moment outside that day's sunrise-to-sunset window.
inline constexpr double BelowHorizon = -1000.0;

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

// Whether every value of the request is within the ranges of
// core/sun_request.h (a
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
