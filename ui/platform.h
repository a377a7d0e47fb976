// The platform layer: the few questions the program asks the system.
#pragma once

#include <QDate>
#include <functional>
#include <optional>

#include "platform_facts.h"

namespace horolux {

// The screen's horizontal resolution in dots per inch (logical), 96 when no
// screen can be queried.
int ScreenHorizontalResolution();

// The system time zone's base offset and daylight state; nullopt when the
// query fails, which counts as no match and "No".
std::optional<TimeZoneFacts> SystemTimeZone();

// Today's local date.
QDate Today();

// Tests pin the clock and the zone; an empty function restores the system's.
void SetTodayForTesting(std::function<QDate()> today);
void SetTimeZoneForTesting(std::function<std::optional<TimeZoneFacts>()> zone);

}  // namespace horolux
