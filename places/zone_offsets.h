// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fill-in rules need to know about an IANA time zone. The front end
// answers from its toolkit's time-zone data (Qt's QTimeZone on Linux), so the
// rules themselves stay free of any toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calendar.h"

namespace horolux::places {

// The calendar's day type (core/calendar.h), which the places' callers also
// name as places::CivilDate.
using horolux::CivilDate;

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
