#include <gtest/gtest.h>

#include <set>

#include "core/sun_path.h"
#include "core/time_zones.h"

namespace horolux {
namespace {

TEST(ZoneEntryText, WholeOffsetsCarryNoDecimal) {
    const struct {
        double offset;
        const char* text;
    } cases[] = {{0, "GMT"},       {1, "GMT+1"},      {10, "GMT+10"},  {10.5, "GMT+10.5"},
                 {13, "GMT+13"},   {-3.5, "GMT-3.5"}, {-10, "GMT-10"}, {-9.5, "GMT-9.5"},
                 {3.5, "GMT+3.5"}, {-12, "GMT-12"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoneEntryText(c.offset), c.text) << c.offset;
}

TEST(ZoneEntryText, TheListHasThirtySixDistinctEntries) {
    std::set<std::string> texts;
    for (double offset : ZoneOffsets)
        texts.insert(ZoneEntryText(offset));
    EXPECT_EQ(texts.size(), 36u);
}

TEST(ZoneIndexForBias, MatchesTheBaseOffsetOrFallsBackToGmt) {
    const struct {
        std::optional<int> bias;
        const char* entry;
    } cases[] = {
        {0, "GMT"},      {-60, "GMT+1"}, {-330, "GMT+5.5"}, {210, "GMT-3.5"}, {-780, "GMT+13"},
        {720, "GMT-12"}, {-345, "GMT"},  {-840, "GMT"},     {270, "GMT"},     {std::nullopt, "GMT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneEntryText(ZoneOffsets[ZoneIndexForBias(c.bias)]), c.entry)
            << (c.bias ? *c.bias : 99999);
}

} // namespace
} // namespace horolux
