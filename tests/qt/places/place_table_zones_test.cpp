// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zones of the places table Horolux.exe carries, held against Qt's
// time-zone data that the Linux program fills a place in from; and the shared
// table of what choosing a place fills in, written and checked here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "places/embedded_place_table.h"
#include "places/place_table.h"
#include "qt/qt_zone_offsets.h"
#include "tests/places/fill_in_rows.h"

namespace horolux {
namespace {

const places::PlaceTable& Table() {
    static const places::PlaceTable table = [] {
        std::ifstream file(HOROLUX_PLACE_TABLE, std::ios::binary);
        return places::ReadPlaceTable(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }();
    return table;
}

// Qt misses the first change that tzdata's rule for later years makes after
// the transitions its files list: on 28 March 2038 it keeps Europe on winter
// time all day (zdump: Berlin changes at 01:00 UT). The table follows the
// rule there; the comparison leaves that day out and checks it on its own.
constexpr places::CivilDate QtMissesTheChange{2038, 3, 28};

// Every zone on days of every month, in years before standard time, of
// changing rules, within the transitions tzdata's files list and after
// them (where the rule for later years takes over).
TEST(PlaceTableZones, FillInAsQtsZonesDo) {
    const QtZoneOffsets qt;
    const std::vector<std::string> names = Table().zones.Names();
    ASSERT_GT(names.size(), 300u);
    std::size_t differing = 0;
    for (const std::string& zone : names) {
        for (const int year :
             {1890, 1925, 1950, 1975, 1996, 2011, 2026, 2027, 2037, 2038, 2061, 2100, 2400}) {
            for (int month = 1; month <= 12; ++month) {
                for (const int day : {1, 15, 28}) {
                    const places::CivilDate date{year, month, day};
                    if (date == QtMissesTheChange)
                        continue;
                    const places::PlaceZone table = places::PlaceZoneOn(zone, date, Table().zones);
                    const places::PlaceZone linux = places::PlaceZoneOn(zone, date, qt);
                    const bool same = table.standardOffsetSeconds == linux.standardOffsetSeconds &&
                                      table.facts.has_value() == linux.facts.has_value() &&
                                      (!table.facts || (table.facts->bias == linux.facts->bias &&
                                                        table.facts->daylightInEffect ==
                                                            linux.facts->daylightInEffect));
                    if (!same && ++differing <= 20)
                        ADD_FAILURE()
                            << zone << " " << places::testing::DayText(date) << ": noon "
                            << Table().zones.OffsetAtLocalNoon(zone, date).value_or(-1) << " here, "
                            << qt.OffsetAtLocalNoon(zone, date).value_or(-1) << " in Qt";
                }
            }
        }
    }
    EXPECT_EQ(differing, 0u);
}

TEST(PlaceTableZones, TheRuleForLaterYearsStartsOnItsFirstDay) {
    EXPECT_EQ(Table().zones.OffsetAtLocalNoon("Europe/Berlin", QtMissesTheChange), 7200);
    EXPECT_EQ(Table().zones.OffsetAtLocalNoon("Europe/Berlin", {2038, 3, 27}), 3600);
    EXPECT_EQ(Table().zones.OffsetAtLocalNoon("Europe/Berlin", {2038, 10, 31}), 3600);
    EXPECT_EQ(Table().zones.OffsetAtLocalNoon("Europe/Berlin", {2038, 10, 30}), 7200);
    // South of the equator the daylight time spans the new year.
    EXPECT_EQ(Table().zones.OffsetAtLocalNoon("Australia/Sydney", {2040, 1, 1}), 11 * 3600);
    EXPECT_EQ(Table().zones.OffsetAtLocalNoon("Australia/Sydney", {2040, 7, 1}), 10 * 3600);
}

TEST(PlaceTableZones, FillInRowsAreWhatTheLinuxProgramFillsIn) {
    const std::string path = HOROLUX_FILL_IN_ROWS;
    std::vector<places::testing::FillInRow> rows = places::testing::ReadFillInRows(path);
    ASSERT_GE(rows.size(), 120u);
    const places::EmbeddedGazetteer linux;
    const QtZoneOffsets qt;
    if (std::getenv("HOROLUX_WRITE_FILL_IN_ROWS") != nullptr) {
        // Keep the header, write every row anew.
        std::ifstream in(path);
        std::string header, line;
        while (std::getline(in, line) && line.rfind('#', 0) == 0)
            header += line + '\n';
        in.close();
        std::ofstream out(path);
        out << header;
        for (places::testing::FillInRow& row : rows) {
            row.expected = places::testing::FillInColumns(row, linux, qt);
            out << row.query << '\t' << row.zone << '\t' << places::testing::DayText(row.day)
                << '\t' << row.expected << '\n';
        }
    }
    for (const places::testing::FillInRow& row : rows) {
        const std::string where = row.query + " " + places::testing::DayText(row.day);
        EXPECT_EQ(places::testing::FillInColumns(row, linux, qt), row.expected) << where;
        // The table Horolux.exe carries, read here, gives the same.
        EXPECT_EQ(places::testing::FillInColumns(row, Table().places, Table().zones), row.expected)
            << where;
    }
}

} // namespace
} // namespace horolux
