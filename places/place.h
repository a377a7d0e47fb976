// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A place as the gazetteer knows it.
#pragma once

#include <cstdint>
#include <string>

namespace horolux::places {

struct Place {
    std::string name;     // as the gazetteer shows it: "Tromsø"
    std::string region;   // the first-level division: "Troms og Finnmark"
    std::string country;  // "Norway"
    std::string timeZone; // IANA name: "Europe/Oslo"
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    std::uint32_t population = 0;
    // The other name the query found the place by ("Bombay" for Mumbai);
    // empty when its own name matched or the place was not searched for.
    std::string matchedName;

    friend bool operator==(const Place&, const Place&) = default;
};

} // namespace horolux::places
