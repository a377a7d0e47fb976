// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time zones for the fill-in rules' tests: each a fixed set of offsets over
// the year and a rule for the offset at noon of a day.
#pragma once

#include <functional>
#include <map>

#include "places/zone_offsets.h"

namespace horolux::places {

class FakeZones final : public ZoneOffsetSource {
public:
    struct Zone {
        std::vector<int> year;                     // the offsets of any year, seconds
        std::function<int(const CivilDate&)> noon; // the offset at local noon
    };

    void Add(const std::string& name, Zone zone) { zones_[name] = std::move(zone); }

    // A zone with one offset all year.
    void AddFixed(const std::string& name, int offsetSeconds) {
        Add(name, {{offsetSeconds}, [offsetSeconds](const CivilDate&) { return offsetSeconds; }});
    }

    // A zone one hour ahead from April to October.
    void AddWithSummerTime(const std::string& name, int standardSeconds) {
        Add(name,
            {{standardSeconds, standardSeconds + 3600}, [standardSeconds](const CivilDate& d) {
                 return d.month >= 4 && d.month <= 10 ? standardSeconds + 3600 : standardSeconds;
             }});
    }

    std::vector<int> OffsetsInYear(const std::string& zone, int year) const override {
        asked.push_back(year);
        const auto found = zones_.find(zone);
        return found == zones_.end() ? std::vector<int>{} : found->second.year;
    }

    std::optional<int> OffsetAtLocalNoon(const std::string& zone,
                                         const CivilDate& date) const override {
        noonAsked.push_back(date);
        const auto found = zones_.find(zone);
        if (found == zones_.end())
            return std::nullopt;
        return found->second.noon(date);
    }

    mutable std::vector<int> asked;
    mutable std::vector<CivilDate> noonAsked;

private:
    std::map<std::string, Zone> zones_;
};

} // namespace horolux::places
