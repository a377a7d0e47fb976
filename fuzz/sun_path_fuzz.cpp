// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts read into a request (ReadSunRequest) and computed
// (ComputeSunPath), over arbitrary texts: the reading refuses an input with a
// message that fits it, and nothing is written; or the computation returns
// with every entry an azimuth in [-180, 180] or exactly BelowHorizon, at
// least one an azimuth, and only for inputs a user can mean; or it refuses a
// day without sun, writing nothing; or it fails with one of the arithmetic's
// messages. Nothing else.
//
// Input: the fields one per line, in the order longitude, latitude,
// elevation, day, year, zone index, longitude hemisphere, latitude
// hemisphere, daylight saving, month index, decimal separator. Missing lines
// are empty; readable seeds live in fuzz/corpus/sun_path.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/calendar.h"
#include "core/sun_path.h"
#include "program/inputs/inputs.h"
#include "program/inputs/read_request.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The conversion error, with or without the advice to use the locale's
// separator.
bool IsConversionMessage(const std::string& m, char separator) {
    if (m == "Floating point overflow")
        return true;
    std::string first = m;
    const std::string advice = std::string(". Use '") + separator + "' as the decimal separator";
    if (EndsWith(m, advice))
        first = m.substr(0, m.size() - advice.size());
    return !first.empty() && first.front() == '\'' &&
           EndsWith(first, "' is not a valid floating point value");
}

// The messages each input may be refused with.
bool FitsField(horolux::SunPathField field, const std::string& m, char separator) {
    const auto IsConversionMessage = [separator](const std::string& message) {
        return ::IsConversionMessage(message, separator);
    };
    using F = horolux::SunPathField;
    switch (field) {
    case F::Latitude:
        return IsConversionMessage(m) ||
               m == "Type the latitude without a minus sign and choose South from the list" ||
               m == "The latitude must be between 0 and 90 degrees";
    case F::LatitudeHemisphere:
        return m == "Choose North or South from the list";
    case F::Longitude:
        return IsConversionMessage(m) ||
               m == "Type the longitude without a minus sign and choose West from the list" ||
               m == "The longitude must be between 0 and 180 degrees";
    case F::LongitudeHemisphere:
        return m == "Choose East or West from the list";
    case F::Elevation:
        return IsConversionMessage(m) || m == "The elevation must be between -500 and 9000 meters";
    case F::Day:
        return IsConversionMessage(m) || m == "The day must be a whole number from 1 to 31" ||
               (m.size() > 4 && m.compare(3, 1, " ") == 0 && EndsWith(m, " days"));
    case F::Month:
        return m == "Choose a month from the list";
    case F::Year:
        return IsConversionMessage(m) || m == "The year must be a whole number from 1 to 9999";
    case F::Zone:
        return m == "Choose a time zone from the list";
    case F::Daylight:
        return m == "Choose Yes or No from the list";
    }
    return false;
}

bool IsArithmeticMessage(const std::string& m) {
    return m == "Invalid floating point operation" || m == "Floating point division by zero" ||
           m == "Floating point overflow";
}

// What a computation that went through has accepted: every input one the
// user can mean, so the dial drawn from it is for a real place and day.
bool AcceptedInputsAreSound(const horolux::InputTexts& texts, const horolux::SunRequest& r) {
    return r.latitude >= -90 && r.latitude <= 90 && r.longitude >= -180 && r.longitude <= 180 &&
           r.elevation >= -500 && r.elevation <= 9000 && r.date.year >= 1 && r.date.year <= 9999 &&
           horolux::IsCalendarDay(r.date) &&
           (texts.latitudeHemisphere == "North" || texts.latitudeHemisphere == "South") &&
           (texts.longitudeHemisphere == "East" || texts.longitudeHemisphere == "West") &&
           (texts.daylightSaving == "Yes" || texts.daylightSaving == "No") &&
           r.daylightSaving == (texts.daylightSaving == "Yes") &&
           std::signbit(r.latitude) == (texts.latitudeHemisphere == "South") &&
           std::signbit(r.longitude) == (texts.longitudeHemisphere == "West");
}

int ToIndex(const std::string& text) {
    // Any text: its first bytes picked as a small signed number, so that
    // indices outside the lists are tried too.
    int value = 0;
    for (unsigned char c : text.substr(0, 2))
        value = value * 7 + c;
    return value % 50 - 5;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string::npos)
        return 0; // texts from the window never hold NUL, and a message could not show it
    std::istringstream lines(input);
    std::string field[11];
    for (auto& f : field)
        std::getline(lines, f);

    horolux::InputTexts in;
    in.longitude = field[0];
    in.latitude = field[1];
    in.elevation = field[2];
    in.day = field[3];
    in.year = field[4];
    int zoneIndex = ToIndex(field[5]);
    in.longitudeHemisphere = field[6];
    in.latitudeHemisphere = field[7];
    in.daylightSaving = field[8];
    int monthIndex = ToIndex(field[9]);
    const char separator = field[10].empty() ? '.' : field[10][0];
    // Seeds spell the indices out: "#5" is index 5.
    if (field[5].size() > 1 && field[5][0] == '#')
        zoneIndex = std::atoi(field[5].c_str() + 1);
    if (field[9].size() > 1 && field[9][0] == '#')
        monthIndex = std::atoi(field[9].c_str() + 1);
    // An index outside a list leaves its box empty, with no entry selected.
    const horolux::InputLists& lists = horolux::TheInputLists();
    in.zone = horolux::EntryText(lists.zone, zoneIndex);
    in.month = horolux::EntryText(lists.month, monthIndex);

    horolux::SunRequest request;
    try {
        request = horolux::ReadSunRequest(in, separator);
    } catch (const horolux::InputError& e) {
        if (!FitsField(e.field(), e.what(), separator))
            std::abort();
        return 0;
    }
    if (!horolux::IsWithinRange(request) || !AcceptedInputsAreSound(in, request))
        std::abort();
    horolux::SunPathTable table;
    table.fill(0.0);
    try {
        horolux::ComputeSunPath(request, table);
    } catch (const horolux::NoSunError&) {
        for (double entry : table)
            if (entry != 0.0)
                std::abort();
        return 0;
    } catch (const horolux::FloatError& e) {
        if (!IsArithmeticMessage(e.what()))
            std::abort();
        return 0;
    }
    bool up = false;
    for (double entry : table) {
        if (!(entry == horolux::BelowHorizon || (std::isfinite(entry) && std::abs(entry) <= 180.0)))
            std::abort();
        up = up || entry != horolux::BelowHorizon;
    }
    if (!up)
        std::abort();
    return 0;
}
