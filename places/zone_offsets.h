// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fill-in rules need to know about an IANA time zone. The front end
// answers from its toolkit's time-zone data (Qt's QTimeZone on Linux), so the
// rules themselves stay free of any toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace horolux::places {

// A day of the proleptic Gregorian calendar; month 1 to 12.
struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

class ZoneOffsetSource {
public:
    virtual ~ZoneOffsetSource() = default;

    // The zone's offsets from universal time in the year (local minus
    // universal, in seconds): the one in effect on 1 January, the one on
    // 1 July, and the one after each transition within the year. Empty when
    // the zone is unknown.
    virtual std::vector<int> OffsetsInYear(const std::string& zone, int year) const = 0;

    // The zone's offset at 12:00 local time of the day; nullopt when the zone
    // is unknown.
    virtual std::optional<int> OffsetAtLocalNoon(const std::string& zone,
                                                 const CivilDate& date) const = 0;
};

} // namespace horolux::places
