// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hemisphere texts: the computation and the drawing read an unlisted text
// differently, and both readings come from one place.
#include <gtest/gtest.h>

#include "core/hemispheres.h"

namespace horolux {
namespace {

TEST(ParseHemispheres, OnlyTheExactListTextsCount) {
    const struct {
        const char* latitude;
        const char* longitude;
        bool southLatitude, eastLongitude, northernArcs;
    } cases[] = {
        {"North", "East", false, true, true},
        {"South", "West", true, false, false},
        // Typed texts: computed as north and west, drawn with southern arcs.
        {"north", "east", false, false, false},
        {"", "", false, false, false},
        {"South ", "East ", false, false, false},
        {"SOUTH", "EAST", false, false, false},
        {"N", "E", false, false, false},
    };
    for (const auto& c : cases) {
        const Hemispheres parsed = ParseHemispheres(c.latitude, c.longitude);
        EXPECT_EQ(parsed.southLatitude, c.southLatitude) << '"' << c.latitude << '"';
        EXPECT_EQ(parsed.eastLongitude, c.eastLongitude) << '"' << c.longitude << '"';
        EXPECT_EQ(parsed.northernArcs, c.northernArcs) << '"' << c.latitude << '"';
    }
}

} // namespace
} // namespace horolux
