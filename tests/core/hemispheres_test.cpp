// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hemisphere texts: only the list's exact entries count.
#include <gtest/gtest.h>

#include "core/hemispheres.h"

namespace horolux {
namespace {

TEST(ParseHemispheres, OnlyTheExactListTextsCount) {
    const struct {
        const char* latitude;
        const char* longitude;
        bool southLatitude, eastLongitude;
    } cases[] = {
        {"North", "East", false, true},
        {"South", "West", true, false},
        // Typed texts: computed as north and west.
        {"north", "east", false, false},
        {"", "", false, false},
        {"South ", "East ", false, false},
        {"SOUTH", "EAST", false, false},
        {"N", "E", false, false},
    };
    for (const auto& c : cases) {
        const Hemispheres parsed = ParseHemispheres(c.latitude, c.longitude);
        EXPECT_EQ(parsed.southLatitude, c.southLatitude) << '"' << c.latitude << '"';
        EXPECT_EQ(parsed.eastLongitude, c.eastLongitude) << '"' << c.longitude << '"';
    }
}

} // namespace
} // namespace horolux
