// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/sun_path.h"
#include "core/time_zones.h"

namespace horolux {
namespace {

TEST(ZoneEntryText, WholeOffsetsCarryNoDecimal) {
    const struct {
        double offset;
        const char* text;
    } cases[] = {{0, "GMT"},           {1, "GMT+1"},      {10, "GMT+10"},     {10.5, "GMT+10.5"},
                 {13, "GMT+13"},       {-3.5, "GMT-3.5"}, {-10, "GMT-10"},    {-9.5, "GMT-9.5"},
                 {3.5, "GMT+3.5"},     {-12, "GMT-12"},   {5.75, "GMT+5.75"}, {8.75, "GMT+8.75"},
                 {12.75, "GMT+12.75"}, {14, "GMT+14"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoneEntryText(c.offset), c.text) << c.offset;
}

TEST(ZoneEntryText, EveryEntryIsDistinct) {
    std::set<std::string> texts;
    for (double offset : ZoneOffsets)
        texts.insert(ZoneEntryText(offset));
    EXPECT_EQ(texts.size(), ZoneOffsets.size());
}

TEST(ZoneIndexForBias, MatchesTheBaseOffsetOrFallsBackToGmt) {
    const struct {
        std::optional<int> bias;
        const char* entry;
    } cases[] = {
        {0, "GMT"},
        {-60, "GMT+1"},
        {-330, "GMT+5.5"},
        {210, "GMT-3.5"},
        {-780, "GMT+13"},
        {720, "GMT-12"},
        {-345, "GMT+5.75"},
        {-525, "GMT+8.75"},
        {-765, "GMT+12.75"},
        {-840, "GMT+14"},
        {270, "GMT"},
        {-30, "GMT"},
        {std::nullopt, "GMT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneEntryText(ZoneOffsets[ZoneIndexForBias(c.bias)]), c.entry)
            << (c.bias ? *c.bias : 99999);
}

// Offsets over a year in seconds, and the facts they give.
TEST(ZoneFactsFromOffsets, TheBaseIsTheSmallestOffsetOfTheYear) {
    const struct {
        const char* zone;
        std::vector<int> year;
        int now;
        std::optional<TimeZoneFacts> facts;
    } cases[] = {
        {"Paris in January", {3600, 7200}, 3600, TimeZoneFacts{-60, false}},
        {"Paris in July", {3600, 7200}, 7200, TimeZoneFacts{-60, true}},
        // Dublin's data calls summer time the standard and winter a negative
        // saving; the clock still goes forward for summer.
        {"Dublin in January", {0, 3600}, 0, TimeZoneFacts{0, false}},
        {"Dublin in July", {3600, 0}, 3600, TimeZoneFacts{0, true}},
        {"Sydney in December", {39600, 36000}, 39600, TimeZoneFacts{-600, true}},
        {"Kolkata", {19800}, 19800, TimeZoneFacts{-330, false}},
        {"Kathmandu", {20700}, 20700, TimeZoneFacts{-345, false}},
        {"St Johns in January", {-12600, -9000}, -12600, TimeZoneFacts{210, false}},
        {"a zone whose offset now was not seen", {3600}, 0, TimeZoneFacts{0, false}},
        {"a base of seconds (local mean time)", {561}, 561, std::nullopt},
        {"no offsets", {}, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneFactsFromOffsets(c.year, c.now), c.facts) << c.zone;
}

} // namespace
} // namespace horolux
