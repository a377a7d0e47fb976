// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offsets of IANA time zones from Qt's time-zone data (the system's
// tzdata on Linux), for the rules that fill in a chosen place.
#pragma once

#include "places/zone_offsets.h"

namespace horolux {

class QtZoneOffsets final : public places::ZoneOffsetSource {
public:
    std::vector<int> OffsetsInYear(const std::string& zone, int year) const override;
    std::optional<int> OffsetAtLocalNoon(const std::string& zone,
                                         const places::CivilDate& date) const override;
};

} // namespace horolux
