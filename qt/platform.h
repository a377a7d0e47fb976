// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: the few questions the program asks the system.
#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

#include "core/time_zones.h"

class QTimeZone;

namespace horolux {

// dial/paper.h; by its kind only: the command line, which shares files with
// this header, still has a paper type of its own called Paper.
enum class PaperKind;

// The screen's horizontal resolution in dots per inch (logical), 96 when no
// screen can be queried.
int ScreenHorizontalResolution();

// The screen's vertical resolution, which turns the preview's font sizes in
// points into pixels; 96 when no screen can be queried.
int ScreenVerticalResolution();

// The locale's default paper, for the preview of the printed page: Letter
// where it measures in US customary units, else A4.
PaperKind LocalePaper();

// The system time zone's base offset and daylight state; nullopt when the
// query fails, which counts as no match and "No".
std::optional<TimeZoneFacts> SystemTimeZone();

// A zone's facts at a given moment, for the system's zone now or for a
// place's zone on a chosen day: its base offset (bias = -offset in minutes)
// and whether daylight time is in effect then. The base is the smallest
// offset the zone has in the moment's year (on 1 January, on 1 July and after
// each transition of that year), not what the zone's data calls standard:
// some zones (Europe/Dublin) call summer time the standard and winter time a
// negative saving. nullopt for an invalid zone or moment, or a base that is
// not whole minutes. SystemTimeZone() asks this of the system's zone at the
// current moment off Windows.
std::optional<TimeZoneFacts> TimeZoneFactsOn(const QTimeZone& zone, const QDateTime& moment);

// Today's local date.
QDate Today();

// Tests pin the clock and the zone; an empty function restores the system's.
void SetTodayForTesting(std::function<QDate()> today);
void SetTimeZoneForTesting(std::function<std::optional<TimeZoneFacts>()> zone);

} // namespace horolux
