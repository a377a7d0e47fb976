// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's inputs as data: lists, the list rule, starting values and
// reading the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time_zones.h"
#include "program/inputs/input_field.h"
#include "program/inputs/inputs.h"
#include "program/inputs/read_request.h"
#include "tests/support/paris_day.h"

namespace horolux {
namespace {

using namespace std::string_literals;

// The table of fields has one row per input, each keeping its own text of
// InputTexts, in their order; the page numbers an input by that order.
TEST(InputFields, OneRowPerInputKeepingItsOwnTextInOrder) {
    InputTexts texts;
    int number = 0;
    for (const InputField& input : InputFields()) {
        EXPECT_EQ(static_cast<int>(input.field), number);
        EXPECT_EQ(&FieldOf(input.field), &input);
        TextOfInput(texts, input.field) = std::to_string(number++);
    }
    EXPECT_EQ(texts, (InputTexts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(AllInputs().size(), InputFields().size());
    // A list of its own for each input chosen from one, but the year's,
    // which depends on the run.
    EXPECT_EQ(FieldOf(SunPathField::Month).list, &InputLists::month);
    EXPECT_EQ(FieldOf(SunPathField::Latitude).list, nullptr);
    EXPECT_EQ(FieldOf(SunPathField::Year).list, nullptr);
}

TEST(InputLists, HoldTheFixedEntriesInTheirOrder) {
    const InputLists& lists = TheInputLists();
    EXPECT_EQ(lists.latitudeHemisphere, (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(lists.longitudeHemisphere, (std::vector<std::string>{"East", "West"}));
    EXPECT_EQ(lists.daylightSaving, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(lists.sheet, (std::vector<std::string>{"This day", "Whole year"}));
    EXPECT_EQ(lists.month, (std::vector<std::string>{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}));
    ASSERT_EQ(lists.day.size(), 31u);
    for (std::size_t i = 0; i < lists.day.size(); ++i)
        EXPECT_EQ(lists.day[i], std::to_string(i + 1));
    ASSERT_EQ(lists.zone.size(), ZoneOffsets.size());
    for (std::size_t i = 0; i < ZoneOffsets.size(); ++i)
        EXPECT_EQ(lists.zone[i], ZoneEntryText(ZoneOffsets[i]));
    EXPECT_EQ(lists.zone.front(), "GMT");
}

// From 2000 to ten years after the current year, so that today's year is
// always there to be selected at start.
TEST(YearList, RunsFrom2000ToTenYearsAfterTheCurrentYear) {
    const struct {
        int currentYear;
        const char* last;
    } cases[] = {{2026, "2036"},
                 {2020, "2030"},
                 {2000, "2010"},
                 {2100, "2110"},
                 // A clock before 2000 still lists the years from 2000.
                 {1999, "2010"},
                 {0, "2010"}};
    for (const auto& c : cases) {
        const std::vector<std::string> years = YearList(c.currentYear);
        ASSERT_FALSE(years.empty()) << c.currentYear;
        EXPECT_EQ(years.front(), "2000") << c.currentYear;
        EXPECT_EQ(years.back(), c.last) << c.currentYear;
        for (std::size_t i = 0; i < years.size(); ++i)
            EXPECT_EQ(years[i], std::to_string(2000 + i));
    }
}

TEST(ListRule, TheSelectedEntryIsTheOneEqualToTheText) {
    const InputLists& lists = TheInputLists();
    const std::vector<std::string> years = YearList(2026);
    const struct {
        const std::vector<std::string>* entries;
        std::string text;
        int selected;
    } cases[] = {
        {&lists.month, "Jan", 0},    {&lists.month, "Jun", 5},     {&lists.month, "Dec", 11},
        {&lists.month, "jun", -1}, // case counts
        {&lists.month, "Jun ", -1},  {&lists.month, "", -1},       {&lists.zone, "GMT", 0},
        {&lists.zone, "GMT+1", 1},   {&lists.zone, "GMT+1.0", -1}, {&lists.zone, "UTC", -1},
        {&lists.zone, "GMT\0"s, -1}, {&years, "2040", -1},         {&lists.day, "01", -1},
        {&lists.day, "31", 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectedEntry(*c.entries, c.text), c.selected) << '"' << c.text << '"';
}

TEST(ListRule, AnIndexOutsideTheListSelectsNothingAndLeavesNoText) {
    const std::vector<std::string>& months = TheInputLists().month;
    EXPECT_EQ(EntryText(months, 0), "Jan");
    EXPECT_EQ(EntryText(months, 11), "Dec");
    EXPECT_EQ(EntryText(months, 12), "");
    EXPECT_EQ(EntryText(months, -1), "");
    EXPECT_EQ(EntryText(months, 1 << 30), "");
}

TEST(ListRule, CompletionTakesTheFirstEntryThatBeginsWithTheTypedText) {
    const InputLists& lists = TheInputLists();
    const std::vector<std::string> years = YearList(2026);
    const struct {
        const std::vector<std::string>* entries;
        const char* typed;
        int completed; // -1: none
    } cases[] = {
        {&lists.month, "j", 0},     // Jan before Jun and Jul
        {&lists.month, "ju", 5},    // Jun before Jul
        {&lists.month, "jul", 6},   // the entry's spelling: "Jul"
        {&lists.month, "JUN", 5},   // case does not count while typing
        {&lists.month, "June", -1}, // longer than every entry
        {&lists.month, "x", -1},    //
        {&lists.month, "", -1},     // nothing typed, nothing completed
        {&lists.latitudeHemisphere, "s", 1},
        {&lists.latitudeHemisphere, "nORTH", 0},
        {&lists.zone, "GMT+1", 1},   // GMT+1 itself before GMT+10 ...
        {&lists.zone, "gmt-", 25},   // the first negative zone
        {&lists.zone, "GMT+5.7", 9}, // GMT+5.75
        {&years, "20", 0},
        {&years, "202", 20},
        {&years, "2035", 35},
        {&lists.day, "3", 2},         // "3" before "30", "31"
        {&lists.day, "\xC3\xA9", -1}, // no entry begins with a letter beyond ASCII
    };
    for (const auto& c : cases) {
        const std::optional<int> completed = CompletingEntry(*c.entries, c.typed);
        EXPECT_EQ(completed.value_or(-1), c.completed) << '"' << c.typed << '"';
    }
}

TEST(StartingInputs, ComeFromTodayAndTheSystemsZone) {
    const struct {
        CivilDate today;
        std::optional<TimeZoneFacts> zone;
        const char *day, *month, *year, *zoneText, *daylight;
    } cases[] = {
        {{2006, 6, 21}, TimeZoneFacts{-60, true}, "21", "Jun", "2006", "GMT+1", "Yes"},
        {{2006, 1, 31}, TimeZoneFacts{-60, false}, "31", "Jan", "2006", "GMT+1", "No"},
        {{2020, 2, 29}, TimeZoneFacts{0, false}, "29", "Feb", "2020", "GMT", "No"},
        {{2000, 12, 1}, TimeZoneFacts{-330, false}, "1", "Dec", "2000", "GMT+5.5", "No"},
        // The list follows the current year, which is always selected.
        {{2021, 3, 1}, TimeZoneFacts{210, true}, "1", "Mar", "2021", "GMT-3.5", "Yes"},
        {{2100, 3, 1}, TimeZoneFacts{210, false}, "1", "Mar", "2100", "GMT-3.5", "No"},
        // A clock before 2000 leaves the year box empty, with no selection.
        {{1999, 3, 1}, TimeZoneFacts{-345, false}, "1", "Mar", "", "GMT+5.75", "No"},
        // An offset off the list, or no answer at all: "GMT"; no answer is "No".
        {{2026, 12, 17}, TimeZoneFacts{270, true}, "17", "Dec", "2026", "GMT", "Yes"},
        {{2026, 12, 17}, std::nullopt, "17", "Dec", "2026", "GMT", "No"},
    };
    for (const auto& c : cases) {
        const InputTexts texts = StartingInputs(c.today, c.zone);
        SCOPED_TRACE(std::to_string(c.today.year) + "-" + std::to_string(c.today.month) + "-" +
                     std::to_string(c.today.day));
        EXPECT_EQ(texts.latitude, "");
        EXPECT_EQ(texts.longitude, "");
        EXPECT_EQ(texts.elevation, "0");
        EXPECT_EQ(texts.latitudeHemisphere, "North");
        EXPECT_EQ(texts.longitudeHemisphere, "East");
        EXPECT_EQ(texts.day, c.day);
        EXPECT_EQ(texts.month, c.month);
        EXPECT_EQ(texts.year, c.year);
        EXPECT_EQ(texts.zone, c.zoneText);
        EXPECT_EQ(texts.daylightSaving, c.daylight);
        EXPECT_EQ(texts.sheet, "This day"); // the day's sheet stays the default
    }
}

TEST(DecimalSeparator, IsTheLocalesWhenItIsOneAsciiCharacter) {
    const struct {
        std::string localePoint;
        char separator;
    } cases[] = {
        {".", '.'}, {",", ','},  {"\xD9\xAB", '.'}, // U+066B, the Arabic decimal separator
        {"", '.'},  {",,", '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalSeparatorFromLocale(c.localePoint), c.separator) << c.localePoint;
}

TEST(ReadingInputs, GivesTheComputationTheRequestTheTextsMake) {
    InputTexts texts{"48.867", "North", "2.333", "East", "0", "21", "Jun", "2006", "GMT+1", "No"};
    EXPECT_EQ(ReadSunRequest(texts, '.'), testing::ParisRequest());
    // The same numbers with the locale's comma.
    texts.latitude = "48,867";
    texts.longitude = "2,333";
    EXPECT_EQ(ReadSunRequest(texts, ','), testing::ParisRequest());
}

// A NUL (pasting can put one into an edit field) would cut a message short:
// the message quotes it as the replacement character, as the sheet shows it.
TEST(ReadingInputs, ANulInATextBecomesTheReplacementCharacter) {
    InputTexts texts{"4\0"s
                     "8",
                     "North",
                     "\0"s,
                     "East",
                     "0",
                     "21",
                     "Jun",
                     "20\0"s
                     "06",
                     "GMT",
                     "No"};
    const auto messageOf = [](const InputTexts& typed) {
        try {
            ReadSunRequest(typed, '.');
        } catch (const InputError& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    const std::string notANumber = "' is not a valid floating point value";
    EXPECT_EQ(messageOf(texts), "'\xEF\xBF\xBD" + notANumber);
    texts.longitude = "2";
    EXPECT_EQ(messageOf(texts), "'4\xEF\xBF\xBD"
                                "8" +
                                    notANumber);
    texts.latitude = "48";
    EXPECT_EQ(messageOf(texts), "'20\xEF\xBF\xBD"
                                "06" +
                                    notANumber);
    texts.latitude = "4\0"s
                     "8";
    const DialTexts shown = ValidityLineTexts(texts);
    EXPECT_EQ(shown.latitude, "4\xEF\xBF\xBD"
                              "8");
    EXPECT_EQ(shown.year, "20\xEF\xBF\xBD"
                          "06");
}

TEST(ReadingInputs, TheValidityLineShowsTheTextsAsTyped) {
    const InputTexts texts{"48,9", "north", "2.333", "West", "12",
                           "1",    "jun",   "2030",  "UTC",  "Yes"};
    const DialTexts shown = ValidityLineTexts(texts);
    EXPECT_EQ(shown.latitude, "48,9");
    EXPECT_EQ(shown.latitudeHemisphere, "north");
    EXPECT_EQ(shown.longitude, "2.333");
    EXPECT_EQ(shown.longitudeHemisphere, "West");
    EXPECT_EQ(shown.day, "1");
    EXPECT_EQ(shown.month, "jun");
    EXPECT_EQ(shown.year, "2030");
}

} // namespace
} // namespace horolux
