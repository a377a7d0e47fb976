// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time-zone list of the main window: its offsets, the entry texts made
// from them, and the entry that matches a zone's standard offset.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace horolux {

// Time-zone offsets in hours, positive east of Greenwich (local standard time
// minus universal time), in the order of the time-zone list's entries. Every
// standard offset a country uses today is here, 5:45 (Nepal), 8:45 (Eucla),
// 12:45 (Chatham) and 14 (Line Islands) among them.
inline constexpr std::array<double, 40> ZoneOffsets = {
    0,    1,  2,   3,  3.5,  4,  4.5,  5,  5.5,   5.75, 6,   6.5, 7,  8,
    8.75, 9,  9.5, 10, 10.5, 11, 11.5, 12, 12.75, 13,   14,  -1,  -2, -3,
    -3.5, -4, -5,  -6, -7,   -8, -8.5, -9, -9.5,  -10,  -11, -12};

// A zone as the program needs it: the base (standard) offset in whole minutes
// with universal time = local standard time + bias, and whether daylight time
// is in effect at the moment asked about.
struct TimeZoneFacts {
    int bias = 0;
    bool daylightInEffect = false;

    friend bool operator==(const TimeZoneFacts&, const TimeZoneFacts&) = default;
};

// The facts of a zone from the offsets it has over a year (local minus
// universal, in seconds; at least one, for example those on 1 January, on
// 1 July and after each of the year's transitions) and its offset at the
// moment asked about. The base offset is the smallest of the year's offsets,
// whatever the zone's data calls standard: some zones (Europe/Dublin) name
// summer time the standard and winter time a negative saving, and a clock
// is never set back from its standard time for summer. Daylight time is in
// effect when the current offset is larger than the base. nullopt when the
// base is not whole minutes, or when no offsets are given.
std::optional<TimeZoneFacts> ZoneFactsFromOffsets(std::span<const int> yearOffsetsSeconds,
                                                  int currentOffsetSeconds);

// "GMT" for 0; otherwise "GMT" followed by the offset with as few decimals as
// show it exactly (none, one or two), and "+" before positive offsets:
// "GMT+10", "GMT+10.5", "GMT+5.75", "GMT-3.5". Always "." as the decimal point.
std::string ZoneEntryText(double offsetHours);

// The index in ZoneOffsets of the entry whose offset times -60 equals the
// zone's bias (in minutes, universal = local standard + bias), else 0
// ("GMT"); a failed query (nullopt) never matches.
int ZoneIndexForBias(std::optional<int> bias);

} // namespace horolux
