// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A table of what choosing a place fills in, shared by the Linux and the
// Windows program's tests: the Linux program's gazetteer and Qt's zones write
// the expected columns (and check them), the Windows program's table must
// give the same. One row per line, tab-separated:
//
//   query  zone  day  name  country  latitude  N/S  longitude  E/W  entry  daylight  note
//
// The place is the biggest the query finds; a zone given in the second
// column stands in for the place's own (for zones no listed place has, such
// as the Chatham Islands' +12:45). Lines starting with '#' are comments.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/time_zones.h"
#include "places/fill_in.h"
#include "places/place_search.h"

namespace horolux::places::testing {

struct FillInRow {
    std::string query;
    std::string zone; // empty: the place's own
    CivilDate day;
    std::string expected; // the columns from the name on, joined by tabs
};

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

inline std::vector<FillInRow> ReadFillInRows(const std::string& path) {
    std::ifstream file(path);
    std::vector<FillInRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() < 3)
            continue;
        FillInRow row;
        row.query = fields[0];
        row.zone = fields[1];
        std::sscanf(fields[2].c_str(), "%d-%d-%d", &row.day.year, &row.day.month, &row.day.day);
        for (std::size_t i = 3; i < fields.size(); ++i)
            row.expected += (i > 3 ? "\t" : "") + fields[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

// What the program fills in for a row, as the columns from the name on.
inline std::string FillInColumns(const FillInRow& row, const Gazetteer& gazetteer,
                                 const ZoneOffsetSource& zones) {
    const PlaceSearchResult found = FindPlaces(gazetteer, row.query, 1);
    if (found.places.empty())
        return "(no place)";
    Place place = found.places.front();
    if (!row.zone.empty())
        place.timeZone = row.zone;
    const PlaceFill fill = FillInPlace(place, row.day, '.', zones);
    const std::string entry =
        fill.zoneIndex ? ZoneEntryText(ZoneOffsets[static_cast<std::size_t>(*fill.zoneIndex)])
                       : std::string();
    return place.name + '\t' + place.country + '\t' + fill.latitude + '\t' +
           fill.latitudeHemisphere + '\t' + fill.longitude + '\t' + fill.longitudeHemisphere +
           '\t' + entry + '\t' + fill.daylight + '\t' + fill.zoneNote;
}

inline std::string DayText(const CivilDate& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

} // namespace horolux::places::testing
