// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Find a place" dialog's rules, as both front ends show them: the
// search after the typing's pause, the rows, the line under them, OK, and
// what the chosen place writes into the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/find/find_session.h"
#include "tests/places/fake_gazetteer.h"
#include "tests/places/fake_zones.h"
#include "tests/support/paris_input_texts.h"

namespace horolux {
namespace {

using places::Place;

// Drives FindPlaceSession as a dialog would, against a fake gazetteer and fake zones. Typed text
// only marks a search as waiting; the end of the pause or OK runs it, which renews the rows, the
// current row and the line under them. Accepting keeps the current row as the choice, and the main
// window's texts, the zone note and the place's name for the sheet come from that choice until
// Cancel drops it. The gazetteer's log of searched texts shows when a search really ran.
const Place Paris{"Paris",  "Île-de-France", "France", "Europe/Paris",
                  48.85341, 2.3488,          2138551,  ""};
// Shares its name with Paris so that the order of equal names shows: 24782 against 2138551 puts it
// second.
const Place ParisTx{"Paris",  "Texas",   "United States", "America/Chicago",
                    33.66094, -95.55551, 24782,           ""};
const Place Pau{"Pau", "Nouvelle-Aquitaine", "France", "Europe/Paris", 43.3, -0.36667, 77130, ""};
// The list has no GMT-4.5: choosing Caracas leaves the zone alone.
const Place Caracas{"Caracas", "Capital", "Venezuela", "America/Caracas",
                    10.48801,  -66.87919, 3000000,     ""};

// Summer time is in force in Paris and Chicago on this date, yet the rows are expected to show
// their standard time, GMT+1 and GMT-6.
constexpr places::CivilDate Midsummer{2026, 6, 21};
// The wording for the line under the dialog's list. The note beside the main window's zone field
// is worded differently, as the last test shows.
const std::string CaracasNote =
    "The time-zone list has no GMT-4.5: choose the time zone and daylight saving yourself.";

class FindPlaceSessionTest : public ::testing::Test {
protected:
    // ParisTx stands before Paris here, so the rows' biggest-first order cannot come from the
    // order of this list.
    FindPlaceSessionTest() : gazetteer_({ParisTx, Pau, Paris, Caracas}) {
        zones_.AddWithSummerTime("Europe/Paris", 3600);
        zones_.AddWithSummerTime("America/Chicago", -6 * 3600);
        // Offsets are in seconds, negative to the west: -16200 / 3600 = -4.5 hours.
        zones_.AddFixed("America/Caracas", -16200);
    }

    FindPlaceSession Open(char separator = '.') {
        return FindPlaceSession(gazetteer_, zones_, Midsummer, separator);
    }

    static std::vector<std::string> Names(const FindPlaceSession& session) {
        std::vector<std::string> names;
        // Columns 0 to 4 are name, region, country, coordinates and standard time. The region is
        // needed to tell the two places named Paris apart; an empty one adds no comma.
        for (const FindPlaceSession::RowTexts& row : session.Rows())
            names.push_back(row[0] + (row[1].empty() ? "" : ", " + row[1]));
        return names;
    }

    // Being members of the fixture, both outlive the sessions a test opens. Each test gets a fresh
    // fixture, but the cases inside one test share these objects.
    places::FakeGazetteer gazetteer_;
    places::FakeZones zones_;
};

// What the user does, one step at a time, and what the dialog shows after it.
enum class Act { Type, Pause, Select, Accept, Cancel };
// A step may stop early, but a field left out is still compared, at its default: {Act::Type,
// "Pau"} expects no rows, no current row, an empty line, OK off, no search so far and no choice.
struct Step {
    Act act;
    std::string text = {};                   // Type: the field's whole text
    std::optional<std::size_t> row = {};     // Select: the row made current
    std::vector<std::string> names = {};     // the rows, "name, region"
    std::optional<std::size_t> current = {}; // the current row
    std::string status = {};                 // the line under the list
    bool ok = false;                         // whether OK can be pressed
    std::vector<std::string> searched = {};  // every search so far, in order
    bool chosen = false;                     // whether a place has been chosen
};

TEST_F(FindPlaceSessionTest, WhatTheDialogShowsAsTheUserGoes) {
    // The order matters, since the rows are compared as a sequence.
    const std::vector<std::string> bothParis = {"Paris, Île-de-France", "Paris, Texas"};
    // OK follows the current row, so it stays on for an old row while new text waits. Accept runs
    // the waiting search before it chooses, which is why the log holds "Caracas" although no pause
    // came. After Cancel nothing waits any more: the line speaks of the listed rows again ("1
    // place"), and the pause that follows adds no search.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"the typing is searched once, after its pause, biggest first",
         {{Act::Type, "Pa", {}, {}, {}, "", false, {}},
          {Act::Type, "Par", {}, {}, {}, "", false, {}},
          {Act::Pause, {}, {}, bothParis, 0, "2 places", true, {"Par"}},
          {Act::Pause, {}, {}, bothParis, 0, "2 places", true, {"Par"}}}},
        {"typing clears the line and keeps the listed row for OK until the search",
         {{Act::Type, "Pau"},
          {Act::Pause, {}, {}, {"Pau, Nouvelle-Aquitaine"}, 0, "1 place", true, {"Pau"}},
          {Act::Type, "Paux", {}, {"Pau, Nouvelle-Aquitaine"}, 0, "", true, {"Pau"}},
          {Act::Pause, {}, {}, {}, {}, "No place found", false, {"Pau", "Paux"}},
          {Act::Type, "Pau", {}, {}, {}, "", false, {"Pau", "Paux"}}}},
        {"an old zone note goes as the user types",
         {{Act::Type, "Caracas"},
          {Act::Pause, {}, {}, {"Caracas, Capital"}, 0, CaracasNote, true, {"Caracas"}},
          {Act::Type, "Caracas ", {}, {"Caracas, Capital"}, 0, "", true, {"Caracas"}}}},
        {"the zone note is the current row's",
         {{Act::Type, "Caracas"},
          {Act::Pause, {}, {}, {"Caracas, Capital"}, 0, CaracasNote, true, {"Caracas"}},
          {Act::Select, {}, {}, {"Caracas, Capital"}, {}, "1 place", false, {"Caracas"}},
          {Act::Select, {}, 0, {"Caracas, Capital"}, 0, CaracasNote, true, {"Caracas"}}}},
        {"a blank field says nothing and lists nothing",
         {{Act::Type, "  "}, {Act::Pause, {}, {}, {}, {}, "", false, {"  "}}}},
        {"another row chosen",
         {{Act::Type, "Paris"},
          {Act::Pause, {}, {}, bothParis, 0, "2 places", true, {"Paris"}},
          {Act::Select, {}, 1, bothParis, 1, "2 places", true, {"Paris"}},
          {Act::Accept, {}, {}, bothParis, 1, "2 places", true, {"Paris"}, true}}},
        {"a row the list does not have is none",
         {{Act::Type, "Paris"},
          {Act::Pause, {}, {}, bothParis, 0, "2 places", true, {"Paris"}},
          {Act::Select, {}, 2, bothParis, {}, "2 places", false, {"Paris"}},
          {Act::Accept, {}, {}, bothParis, {}, "2 places", false, {"Paris"}, false}}},
        {"Enter right after typing chooses what was typed",
         {{Act::Type, "Caracas"},
          {Act::Accept, {}, {}, {"Caracas, Capital"}, 0, CaracasNote, true, {"Caracas"}, true}}},
        {"Enter with nothing found chooses nothing and the dialog stays",
         {{Act::Type, "Xyz"},
          {Act::Accept, {}, {}, {}, {}, "No place found", false, {"Xyz"}, false},
          {Act::Type, "Pau", {}, {}, {}, "", false, {"Xyz"}}}},
        {"Cancel chooses nothing, also after a choice, and drops the waiting search",
         {{Act::Type, "Pau"},
          {Act::Accept, {}, {}, {"Pau, Nouvelle-Aquitaine"}, 0, "1 place", true, {"Pau"}, true},
          {Act::Type, "Paris", {}, {"Pau, Nouvelle-Aquitaine"}, 0, "", true, {"Pau"}, true},
          {Act::Cancel, {}, {}, {"Pau, Nouvelle-Aquitaine"}, 0, "1 place", true, {"Pau"}, false},
          {Act::Pause, {}, {}, {"Pau, Nouvelle-Aquitaine"}, 0, "1 place", true, {"Pau"}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log belongs to the shared gazetteer, while the steps list the searches from the
        // start of their own case; without this, those of the previous case would be counted too.
        gazetteer_.searched.clear();
        FindPlaceSession session = Open();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            switch (step.act) {
            case Act::Type:
                session.QueryChanged(step.text);
                // A search waits after any typing, even of blanks: the blank case expects "  " in
                // the log after its pause.
                EXPECT_TRUE(session.SearchPending());
                break;
            case Act::Pause:
                session.DebounceElapsed();
                EXPECT_FALSE(session.SearchPending());
                break;
            case Act::Select:
                session.SelectRow(step.row);
                break;
            case Act::Accept:
                // The returned value must agree with the stored choice, which is compared with the
                // same field after the switch.
                EXPECT_EQ(session.Accept(), step.chosen);
                break;
            case Act::Cancel:
                session.Cancel();
                break;
            }
            EXPECT_EQ(Names(session), step.names);
            EXPECT_EQ(session.CurrentRow(), step.current);
            EXPECT_EQ(session.Status(), step.status);
            EXPECT_EQ(session.OkEnabled(), step.ok);
            // Comparing the whole log catches a needless second search, which would leave the rows
            // and the line unchanged.
            EXPECT_EQ(gazetteer_.searched, step.searched);
            // Checked after steps of each kind, because a choice outlasts later typing: in the
            // last case it is still there after "Paris" is typed and goes only with Cancel.
            EXPECT_EQ(session.Choice().has_value(), step.chosen);
        }
    }
}

TEST_F(FindPlaceSessionTest, ARowShowsThePlaceItsCoordinatesAndStandardTime) {
    // Coordinates are rounded to four decimals and their sign becomes a letter: -95.55551 shows as
    // 95.5555 W. With a decimal comma the two numbers are parted by a semicolon, so that the
    // commas stay unambiguous.
    const struct {
        char separator;
        FindPlaceSession::RowTexts paris, texas;
    } cases[] = {
        {'.',
         {"Paris", "Île-de-France", "France", "48.8534 N, 2.3488 E", "GMT+1"},
         {"Paris", "Texas", "United States", "33.6609 N, 95.5555 W", "GMT-6"}},
        {',',
         {"Paris", "Île-de-France", "France", "48,8534 N; 2,3488 E", "GMT+1"},
         {"Paris", "Texas", "United States", "33,6609 N; 95,5555 W", "GMT-6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator);
        FindPlaceSession session = Open(c.separator);
        session.QueryChanged("Paris");
        EXPECT_TRUE(session.DebounceElapsed());
        // The inner parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(session.Rows(), (std::vector<FindPlaceSession::RowTexts>{c.paris, c.texas}));
    }
}

TEST_F(FindPlaceSessionTest, AFullListSaysHowManyMoreThereAre) {
    // Place i has size i, so the biggest is "San 149", and a list of 100 out of 150 leaves out the
    // smaller ones.
    std::vector<Place> many;
    for (std::uint32_t i = 0; i < 150; ++i)
        many.push_back({"San " + std::to_string(i), "", "", "Europe/Paris", 0, 0, i, ""});
    const places::FakeGazetteer sans(many);
    // Built directly, since Open would use the fixture's gazetteer, which has no such places.
    FindPlaceSession session(sans, zones_, Midsummer, '.');
    session.QueryChanged("San");
    session.DebounceElapsed();
    // Stops the test on a wrong count, because front() of an empty list is undefined.
    ASSERT_EQ(session.Rows().size(), find_place::ShownPlaces);
    EXPECT_EQ(session.Rows().front()[0], "San 149");
    EXPECT_EQ(session.Status(), "The 100 biggest of 150 places");
}

TEST_F(FindPlaceSessionTest, TheChosenPlaceIsWrittenIntoTheMainWindowsInputs) {
    // The window's elevation and date stay; a zone the list lacks (Caracas)
    // empties the zone and daylight saving, with a note beside the zone, so
    // that the sheet is not drawn with Paris's clock.
    const InputTexts window = testing::ParisInputTexts();
    const struct {
        const char* query;
        std::size_t row;
        char separator;
        // The year stays the window's 2006 and does not become the 2026 of Midsummer. Row 1 of
        // "Paris" is the one in Texas, hence "95,5555" with "West" and GMT-6.
        InputTexts expected;
        std::string zoneNote;
    } cases[] = {
        {"Paris",
         1,
         ',',
         {"33,6609", "North", "95,5555", "West", "0", "21", "Jun", "2006", "GMT-6", "Yes"},
         ""},
        {"Caracas",
         0,
         '.',
         {"10.4880", "North", "66.8792", "West", "0", "21", "Jun", "2006", "", ""},
         "The list has no GMT-4.5: choose a time zone and daylight saving."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        FindPlaceSession session = Open(c.separator);
        session.QueryChanged(c.query);
        session.DebounceElapsed();
        session.SelectRow(c.row);
        // Making a row current is not yet choosing it: there are no inputs to write until Accept.
        EXPECT_FALSE(session.ChosenInputs(window)) << "nothing chosen yet";
        ASSERT_TRUE(session.Accept());
        EXPECT_EQ(session.ChosenInputs(window), c.expected);
        EXPECT_EQ(session.ChosenZoneNote(), c.zoneNote);
        // The sheet names the place while the inputs hold what it filled in.
        ASSERT_TRUE(session.ChosenPlace());
        // Name, region and country joined by commas, for example "Paris, Texas, United States".
        EXPECT_EQ(session.ChosenPlace()->line, session.Rows()[c.row][0] + ", " +
                                                   session.Rows()[c.row][1] + ", " +
                                                   session.Rows()[c.row][2]);
        EXPECT_EQ(session.ChosenPlace()->NameFor(c.expected), session.ChosenPlace()->line);
        session.Cancel();
        // Cancel has to take back everything derived from the choice, the inputs, the place and
        // the note, or the window would keep a part of it.
        EXPECT_FALSE(session.ChosenInputs(window));
        EXPECT_FALSE(session.ChosenPlace());
        EXPECT_EQ(session.ChosenZoneNote(), "");
    }
}

} // namespace
} // namespace horolux
