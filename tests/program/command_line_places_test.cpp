// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --place finds what the Find dialog finds: the shared rows of
// tests/places/place_queries.tsv through the command line's plan, over the
// table the program carries.
#include <gtest/gtest.h>

#include "places/embedded_place_table.h"
#include "places/place_search.h"
#include "program/command_line/command_line_run.h"
#include "program/find/find_place_texts.h"
#include "tests/support/place_queries.h"

namespace horolux {
namespace {

TEST(CommandLinePlaces, EachSharedQueryPlansTheSheetOfItsPlace) {
    const places::PlaceTable& table = places::EmbeddedPlaceTable();
    CommandLineSources sources;
    sources.gazetteer = &table.places;
    sources.zones = &table.zones;
    sources.today = {2026, 12, 17};
    sources.systemZoneName = "Europe/Paris";
    sources.systemZoneNow = TimeZoneFacts{60, false};
    const auto rows = testing::ReadPlaceQueries(HOROLUX_PLACE_QUERIES);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        CommandLineRequest request;
        request.places = {row.query};
        request.date = "2026-06-21";
        request.output = "sheet.pdf";
        const std::vector<SheetJob> jobs = PlanSheets(request, sources);
        ASSERT_EQ(jobs.size(), 1u) << row.query;
        if (row.place.empty()) {
            EXPECT_EQ(jobs[0].refusal,
                      std::string(find_place::NoPlaceFound) + ": '" + row.query + "'");
            continue;
        }
        // The plan names its choice when there was one to make.
        const places::PlaceSearchResult found = places::FindPlaces(table.places, row.query, 1);
        ASSERT_FALSE(found.places.empty()) << row.query;
        EXPECT_EQ(PlaceLine(found.places.front()), row.place) << row.query;
        if (found.matchCount > 1)
            EXPECT_EQ(jobs[0].chosenPlace, row.place) << row.query;
        else
            EXPECT_TRUE(jobs[0].chosenPlace.empty()) << row.query;
        // The sheet names the place it was made for.
        ASSERT_TRUE(jobs[0].foundPlace) << row.query;
        EXPECT_EQ(jobs[0].foundPlace->NameFor(jobs[0].inputs), row.place) << row.query;
    }
}

} // namespace
} // namespace horolux
