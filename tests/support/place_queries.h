// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared table of queries and the place each finds first
// (tests/places/place_queries.tsv): the places test, the command line's test
// and the Windows Find test read the same rows, so that a query finds the
// same place in every front end.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace horolux::testing {

struct PlaceQuery {
    std::string query;
    std::string place;       // "Name, Region, Country"; empty: no place found
    std::string matchedName; // the other name it is found by, if any
};

inline std::vector<PlaceQuery> ReadPlaceQueries(const std::string& path) {
    std::ifstream file(path);
    std::vector<PlaceQuery> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        PlaceQuery row;
        std::getline(fields, row.query, '\t');
        std::getline(fields, row.place, '\t');
        std::getline(fields, row.matchedName, '\t');
        if (row.place == "-")
            row.place.clear();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace horolux::testing
