// The platform layer: the few questions the program asks the system.
#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

#include "core/time_zones.h"

class QTimeZone;

namespace horolux {

// The screen's horizontal resolution in dots per inch (logical), 96 when no
// screen can be queried.
int ScreenHorizontalResolution();

// The screen's vertical resolution, which turns the preview's font sizes in
// points into pixels; 96 when no screen can be queried.
int ScreenVerticalResolution();

// The system time zone's base offset and daylight state; nullopt when the
// query fails, which counts as no match and "No".
std::optional<TimeZoneFacts> SystemTimeZone();

// What a Qt time zone says at a given moment: its standard offset (bias =
// -offset in minutes) and whether daylight time is in effect then; nullopt for
// an invalid zone or an offset that is not whole minutes. SystemTimeZone()
// asks this of QTimeZone::systemTimeZone() at the current moment off Windows.
std::optional<TimeZoneFacts> TimeZoneFactsAt(const QTimeZone& zone, const QDateTime& moment);

// Today's local date.
QDate Today();

// Tests pin the clock and the zone; an empty function restores the system's.
void SetTodayForTesting(std::function<QDate()> today);
void SetTimeZoneForTesting(std::function<std::optional<TimeZoneFacts>()> zone);

} // namespace horolux
