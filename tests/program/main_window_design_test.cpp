// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design table holds together (every box exists before its
// contents, nothing sticks out or overlaps, tab stops and inputs are each
// given once, each field is named by a label), the inputs map to their controls and texts both
// ways, and the completion rule completes only typing at the end.
#include "program/window/main_window_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace horolux {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(MainWindowDesign, NamesAreUniqueAndBoxesComeBeforeTheirContents) {
    std::set<std::string_view> seen;
    for (const ControlDesign& control : MainWindowControls()) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(seen.insert(control.name).second) << "named twice";
        if (!control.box.empty()) {
            EXPECT_TRUE(seen.contains(control.box)) << "its box comes later or is missing";
            const ControlDesign* box = FindControl(control.box);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->kind, ControlKind::GroupBox);
        }
        EXPECT_EQ(FindControl(control.name), &control);
    }
    EXPECT_EQ(FindControl("Button5"), nullptr);
}

TEST(MainWindowDesign, EveryControlLiesInsideItsBoxAndTheWindow) {
    const WindowDesign& window = MainWindowDesign();
    for (const ControlDesign& control : MainWindowControls()) {
        SCOPED_TRACE(std::string(control.name));
        const Rect place = PlaceOnWindow(control);
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.left + place.width, window.clientWidth);
        EXPECT_LE(place.top + place.height, window.clientHeight);
        if (const ControlDesign* box = FindControl(control.box)) {
            EXPECT_LE(control.place.left + control.place.width, box->place.width);
            EXPECT_LE(control.place.top + control.place.height, box->place.height);
            EXPECT_EQ(place.left, box->place.left + control.place.left);
            EXPECT_EQ(place.top, box->place.top + control.place.top);
        } else {
            EXPECT_EQ(place, control.place);
        }
    }
}

TEST(MainWindowDesign, NoTwoControlsOfOneBoxOverlap) {
    const auto controls = MainWindowControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].box == controls[j].box) {
                EXPECT_FALSE(Overlap(controls[i].place, controls[j].place))
                    << controls[i].name << " and " << controls[j].name;
            }
}

TEST(MainWindowDesign, TabStopsRunWithoutGapsOverTheControlsThatTakeInput) {
    const std::vector<const ControlDesign*> order = TabOrder();
    ASSERT_FALSE(order.empty());
    for (const ControlDesign* stop : order)
        ASSERT_NE(stop, nullptr) << "a gap in the tab order";
    for (const ControlDesign& control : MainWindowControls()) {
        const bool takesInput = control.kind == ControlKind::Edit ||
                                control.kind == ControlKind::List ||
                                control.kind == ControlKind::Button;
        EXPECT_EQ(control.tabStop.has_value(), takesInput) << control.name;
    }
    // The first stop is the latitude: the focus is there at start.
    EXPECT_EQ(order.front(), &ControlOfInput(SunPathField::Latitude));
}

TEST(MainWindowDesign, EachInputHasOneControlAndOneText) {
    const ListEntries lists(2006);
    std::set<std::string_view> controls;
    InputTexts texts;
    for (const SunPathField field : AllInputs()) {
        const ControlDesign& control = ControlOfInput(field);
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(control.input, field);
        EXPECT_TRUE(controls.insert(control.name).second) << "holds two inputs";
        // A list holds an input with entries, an edit field one without.
        EXPECT_EQ(control.kind == ControlKind::List, !lists.Of(field).empty());
        EXPECT_TRUE(control.kind == ControlKind::List || control.kind == ControlKind::Edit);
        // Each input has a text of its own.
        TextOfInput(texts, field) = control.name;
    }
    for (const SunPathField field : AllInputs())
        EXPECT_EQ(TextOfInput(texts, field), ControlOfInput(field).name);
    int holding = 0;
    for (const ControlDesign& control : MainWindowControls())
        holding += control.input ? 1 : 0;
    EXPECT_EQ(holding, static_cast<int>(AllInputs().size()));
}

// Each field and list is named by a label of its own box, which a screen
// reader announces; the other controls name themselves.
TEST(MainWindowDesign, EveryFieldAndListIsNamedByALabelOfItsBox) {
    for (const ControlDesign& control : MainWindowControls()) {
        SCOPED_TRACE(std::string(control.name));
        const bool field = control.kind == ControlKind::Edit || control.kind == ControlKind::List;
        const ControlDesign* label = LabelOf(control);
        EXPECT_EQ(label != nullptr, field);
        EXPECT_EQ(control.labelledBy.empty(), !field);
        if (!label)
            continue;
        EXPECT_EQ(label->kind, ControlKind::Label);
        EXPECT_EQ(label->box, control.box);
        EXPECT_FALSE(label->caption.empty());
    }
    EXPECT_EQ(LabelOf(ControlOfInput(SunPathField::Year))->caption, "Year:");
    EXPECT_EQ(LabelOf(ControlOfInput(SunPathField::Daylight))->caption, "Daylight Saving Time:");
    EXPECT_EQ(LabelOf(ControlOfInput(SunPathField::LatitudeHemisphere))->caption, "Latitude:");
}

// The "Sheet" list came after the window's first design: it takes a row of
// its own under daylight saving, the date's box growing into the room above
// the buttons (beside the time zone is the note of why Find left it empty),
// and every control designed before it keeps its place.
TEST(MainWindowDesign, TheSheetListKeepsEveryEarlierControlInItsPlace) {
    const struct {
        const char* name;
        Rect place; // on the window
    } earlier[] = {
        {"Label12", {24, 344, 52, 13}},    {"ComboBox3", {82, 340, 82, 21}},
        {"Label13", {24, 376, 103, 13}},   {"ComboBox4", {133, 372, 68, 21}},
        {"ComboBox2", {248, 308, 55, 21}}, {"Button3", {8, 441, 67, 25}},
        {"Button1", {128, 441, 75, 25}},   {"Button2", {248, 441, 75, 25}},
        {"Label14", {8, 481, 316, 11}},
    };
    for (const auto& c : earlier) {
        const ControlDesign* control = FindControl(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(PlaceOnWindow(*control), c.place) << c.name;
    }
    EXPECT_EQ(MainWindowDesign().clientWidth, 331);
    EXPECT_EQ(MainWindowDesign().clientHeight, 498);

    const ControlDesign& sheet = ControlOfInput(SunPathField::Sheet);
    EXPECT_EQ(sheet.name, "ComboBox8");
    EXPECT_EQ(sheet.kind, ControlKind::List);
    EXPECT_EQ(sheet.box, "GroupBox2");
    EXPECT_EQ(PlaceOnWindow(sheet), (Rect{82, 404, 82, 21}));
    EXPECT_EQ(LabelOf(sheet)->caption, "Sheet:");
    EXPECT_EQ(PlaceOnWindow(*LabelOf(sheet)), (Rect{24, 408, 32, 13}));
    // The box grows down to hold it and stays clear of the buttons.
    const ControlDesign* date = FindControl("GroupBox2");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(PlaceOnWindow(*date), (Rect{8, 280, 315, 152}));
    EXPECT_LT(PlaceOnWindow(*date).top + PlaceOnWindow(*date).height,
              PlaceOnWindow(*FindControl("Button3")).top);
    EXPECT_FALSE(sheet.hint.empty());
    EXPECT_TRUE(std::ranges::equal(ListEntries(2031).Of(SunPathField::Sheet),
                                   std::vector<std::string>{"This day", "Whole year"}));

    // In the tab order after every other input, before the buttons.
    const std::vector<const ControlDesign*> order = TabOrder();
    const auto at = std::ranges::find(order, &sheet);
    ASSERT_NE(at, order.end());
    for (auto before = order.begin(); before != at; ++before)
        EXPECT_TRUE((*before)->input.has_value() || (*before)->name == "Button4")
            << (*before)->name;
    std::vector<std::string_view> after;
    for (auto next = at + 1; next != order.end(); ++next)
        after.push_back((*next)->name);
    EXPECT_EQ(after, (std::vector<std::string_view>{"Button1", "Button2", "Button3"}));
}

TEST(MainWindowDesign, ListsAreTheInputListsAndTheYearsOfTheRun) {
    const InputLists& fixed = TheInputLists();
    const ListEntries lists(2031);
    EXPECT_TRUE(std::ranges::equal(lists.Of(SunPathField::Month), fixed.month));
    EXPECT_TRUE(std::ranges::equal(lists.Of(SunPathField::Zone), fixed.zone));
    EXPECT_TRUE(std::ranges::equal(lists.Of(SunPathField::Year), YearList(2031)));
    EXPECT_TRUE(lists.Of(SunPathField::Latitude).empty());
}

struct CompletionCase {
    const char* name;
    TypedField field;
    std::optional<std::string> completed;
};

TEST(MainWindowDesign, CompletesOnlyTypingAtTheEndWithoutSelection) {
    const std::vector<std::string> months = TheInputLists().month;
    const CompletionCase cases[] = {
        {"at the end", {"ju", 2, 2, 2, false}, "Jun"},
        {"a whole entry, other case", {"jul", 3, 3, 3, false}, "Jul"},
        {"after erasing", {"ju", 2, 2, 2, true}, std::nullopt},
        {"caret inside", {"ju", 2, 1, 1, false}, std::nullopt},
        {"text selected", {"ju", 2, 0, 2, false}, std::nullopt},
        {"no entry begins so", {"jux", 3, 3, 3, false}, std::nullopt},
        {"empty", {"", 0, 0, 0, false}, std::nullopt},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Completion> completion = CompleteTyping(months, c.field);
        ASSERT_EQ(completion.has_value(), c.completed.has_value());
        if (completion) {
            EXPECT_EQ(completion->text, *c.completed);
            EXPECT_EQ(months[static_cast<std::size_t>(completion->entry)], *c.completed);
        }
    }
}

} // namespace
} // namespace horolux
