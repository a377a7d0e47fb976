// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved sheet's name, after its place and its day.
#include <gtest/gtest.h>

#include "program/model/sheet_name.h"
#include "program/model/sundial_model.h"
#include "tests/support/paris_input_texts.h"

namespace horolux {
namespace {

// Checks the base name of a saved sheet, first from the naming function with given texts, then
// from a model before and after a computation. The place counts up to its first comma; a place
// with nothing usable in it gives way to the two coordinates.
TEST(SheetBaseName, ThePlaceOrTheCoordinatesThenTheDay) {
    const struct {
        const char* place;
        CivilDate day;
        const char* expected;
    } cases[] = {
        {"Quito, Pichincha, Ecuador", {2027, 3, 20}, "horolux-quito-2027-03-20"},
        {"New York City, New York, United States",
         {2026, 12, 1},
         "horolux-new-york-city-2026-12-01"},
        {"S\xC3\xA3o Paulo, S\xC3\xA3o Paulo, Brazil",
         {2026, 6, 21},
         "horolux-s\xC3\xA3o-paulo-2026-06-21"},
        {"St. John's", {33, 1, 2}, "horolux-st.-john-s-0033-01-02"},
        {"", {2006, 6, 21}, "horolux-48.867n-2.333e-2006-06-21"},
        {" / ", {2006, 6, 21}, "horolux-48.867n-2.333e-2006-06-21"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetBaseName(c.place, "48.867", "North", "2.333", "East", c.day), c.expected)
            << c.place;
    // Each hemisphere shrinks to its lower-case initial, so 33.87 South becomes 33.87s.
    EXPECT_EQ(SheetBaseName("", "33.87", "South", "151.21", "West", {2026, 1, 1}),
              "horolux-33.87s-151.21w-2026-01-01");
}

TEST(SheetBaseName, TheModelNamesItsLastSheet) {
    SundialModel model;
    // No sheet has been computed yet, so the name is empty rather than one built from zeros.
    EXPECT_EQ(model.SheetName(), "");
    model.ComputeSunPath(testing::ParisInputTexts(), '.');
    EXPECT_EQ(model.SheetName(), "horolux-48.867n-2.333e-2006-06-21");
}

} // namespace
} // namespace horolux
