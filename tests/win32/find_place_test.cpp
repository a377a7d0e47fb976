// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a place on Windows: the places table as Horolux.exe carries it (a
// resource of this test too) fills in what the Linux program fills in, and
// the "Find a place" dialog behaves as on Linux (on a display).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/time_zones.h"
#include "places/place_search.h"
#include "program/command_line/sheet_plan.h"
#include "program/find/find_place_texts.h"
#include "tests/places/fill_in_rows.h"
#include "tests/support/place_queries.h"
#include "win32/find_place_dialog.h"
#include "win32/gdi_canvas.h"
#include "win32/place_resource.h"

namespace horolux::win32 {
namespace {

const places::PlaceTable& Table() {
    static const places::PlaceTable table = LoadPlaceTable();
    return table;
}

// The shared table of rows, written and checked by the Linux program's
// tests: the same place, coordinates, zone entry, daylight saving and note.
TEST(PlaceTable, FillsInWhatTheLinuxProgramFillsIn) {
    // Wine sees the build host's files on drive Z:.
    const std::string path = std::string("Z:") + HOROLUX_FILL_IN_ROWS;
    const std::vector<places::testing::FillInRow> rows = places::testing::ReadFillInRows(path);
    ASSERT_GE(rows.size(), 120u) << path;
    for (const places::testing::FillInRow& row : rows)
        EXPECT_EQ(places::testing::FillInColumns(row, Table().places, Table().zones), row.expected)
            << row.query << " " << places::testing::DayText(row.day);
}

// The shared queries find in the resource what they find on Linux.
TEST(PlaceTable, EachSharedQueryFindsItsPlaceFirst) {
    const auto rows = horolux::testing::ReadPlaceQueries(HOROLUX_PLACE_QUERIES);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const places::PlaceSearchResult found = places::FindPlaces(Table().places, row.query, 1);
        if (row.place.empty()) {
            EXPECT_TRUE(found.places.empty()) << row.query;
            continue;
        }
        ASSERT_FALSE(found.places.empty()) << row.query;
        EXPECT_EQ(PlaceLine(found.places.front()), row.place) << row.query;
        EXPECT_EQ(found.places.front().matchedName, row.matchedName) << row.query;
    }
}

TEST(PlaceTable, HoldsTheGeoNamesPlacesAndEveryListedZone) {
    EXPECT_GT(Table().places.Size(), 100000u);
    EXPECT_GT(Table().zones.Size(), 300u);
}

TEST(PlaceTable, AModuleWithoutTheTableSaysSo) {
    EXPECT_THROW(LoadPlaceTable(GetModuleHandleW(L"kernel32.dll")), HoroluxError);
}

class FindPlaceDialogTest : public ::testing::Test {
protected:
    static constexpr places::CivilDate Midsummer{2026, 6, 21};

    void SetUp() override {
        if (GetSystemMetrics(SM_CXSCREEN) <= 0)
            GTEST_SKIP() << "no display";
    }

    std::unique_ptr<FindPlaceDialog> Open(const places::CivilDate& day = Midsummer,
                                          char separator = '.') {
        return std::make_unique<FindPlaceDialog>(Table().places, Table().zones, day, separator,
                                                 nullptr);
    }

    // Types the query and lets the list follow, as a user's pause does.
    static void Search(FindPlaceDialog& dialog, const std::string& text) {
        SetWindowTextW(dialog.SearchField(), Widen(text).c_str());
        dialog.SearchNow();
    }

    static std::string Cell(const FindPlaceDialog& dialog, int row, int column) {
        wchar_t text[256] = {};
        ListView_GetItemText(dialog.Results(), row, column, text, 256);
        return Narrow(text);
    }

    static int Rows(const FindPlaceDialog& dialog) {
        return ListView_GetItemCount(dialog.Results());
    }

    static std::string Text(HWND control) {
        wchar_t text[1024] = {};
        GetWindowTextW(control, text, 1024);
        return Narrow(text);
    }

    // Keys typed into the search field, waiting in the queue for the
    // dialog's own loop, as a user types while it is up.
    static void TypeLater(const FindPlaceDialog& dialog, const std::wstring& text) {
        for (const wchar_t c : text)
            PostMessageW(dialog.SearchField(), WM_CHAR, c, 1);
    }
    static void KeyLater(const FindPlaceDialog& dialog, WPARAM key) {
        PostMessageW(dialog.SearchField(), WM_KEYDOWN, key, 1);
    }

    // The dialog's own loop, closed after ten seconds if the keys did not
    // end it, so that a fault fails the test instead of hanging it.
    static std::optional<places::PlaceFill> RunModal(FindPlaceDialog& dialog) {
        closing = dialog.handle();
        const UINT_PTR timer = SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) {
            PostMessageW(closing, WM_CLOSE, 0, 0);
        });
        std::optional<places::PlaceFill> choice = dialog.ShowModal();
        KillTimer(nullptr, timer);
        return choice;
    }
    static inline HWND closing = nullptr;
};

TEST_F(FindPlaceDialogTest, TheListFollowsTheTypingBiggestFirst) {
    auto dialog = Open();
    EXPECT_EQ(Text(dialog->handle()), "Find a place");
    Search(*dialog, "Paris");
    ASSERT_GT(Rows(*dialog), 1);
    EXPECT_EQ(Cell(*dialog, 0, 0), "Paris");
    EXPECT_EQ(Cell(*dialog, 0, 2), "France");
    EXPECT_EQ(Cell(*dialog, 0, 3), "48.8534 N, 2.3488 E");
    EXPECT_EQ(Cell(*dialog, 0, 4), "GMT+1");
    EXPECT_EQ(Text(dialog->StatusLine()), std::to_string(Rows(*dialog)) + " places");
    Search(*dialog, "San");
    EXPECT_EQ(Rows(*dialog), static_cast<int>(find_place::ShownPlaces));
    EXPECT_EQ(Text(dialog->StatusLine()).rfind("The 100 biggest of ", 0), 0u);
}

TEST_F(FindPlaceDialogTest, AccentsNeedNotBeTyped) {
    auto dialog = Open();
    Search(*dialog, "Tromso");
    EXPECT_EQ(Cell(*dialog, 0, 0), "Tromsø");
    Search(*dialog, "sao paulo");
    EXPECT_EQ(Cell(*dialog, 0, 0), "São Paulo");
}

TEST_F(FindPlaceDialogTest, NoPlaceFoundAndNothingToChoose) {
    auto dialog = Open();
    Search(*dialog, "xyzzyq");
    EXPECT_EQ(Rows(*dialog), 0);
    EXPECT_EQ(Text(dialog->StatusLine()), "No place found");
    EXPECT_FALSE(IsWindowEnabled(dialog->OkButton()));
    SendMessageW(dialog->handle(), WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(dialog->Choice());
}

// What was found for an older text does not stay up while the user types,
// and OK waits for a listed place (Enter still chooses what was typed).
TEST_F(FindPlaceDialogTest, TypingClearsTheLineAndOkWaitsForAPlace) {
    auto dialog = Open();
    Search(*dialog, "xyzzyq");
    EXPECT_EQ(Text(dialog->StatusLine()), "No place found");
    SetWindowTextW(dialog->SearchField(), L"xyzzy"); // not yet searched
    EXPECT_EQ(Text(dialog->StatusLine()), "");
    EXPECT_FALSE(IsWindowEnabled(dialog->OkButton()));
    Search(*dialog, "Kathmandu");
    EXPECT_EQ(Text(dialog->StatusLine()), "1 place");
    SetWindowTextW(dialog->SearchField(), L"Kathmandux");
    EXPECT_EQ(Text(dialog->StatusLine()), "");
    EXPECT_TRUE(IsWindowEnabled(dialog->OkButton())) << "Kathmandu is still listed and current";
}

// Caracas kept half-hour time from 2007 to 2016: the list has no -4:30.
TEST_F(FindPlaceDialogTest, AnOffsetTheListLacksIsSaidAndLeavesTheZoneAlone) {
    auto dialog = Open({2010, 6, 1});
    Search(*dialog, "Caracas");
    ASSERT_EQ(Cell(*dialog, 0, 0), "Caracas");
    EXPECT_EQ(Cell(*dialog, 0, 4), "GMT-4.5");
    EXPECT_EQ(Text(dialog->StatusLine()),
              "The time-zone list has no GMT-4.5: choose the time zone and daylight saving "
              "yourself.");
    SendMessageW(dialog->handle(), WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(dialog->Choice());
    EXPECT_EQ(dialog->Choice()->latitude, "10.4880");
    EXPECT_FALSE(dialog->Choice()->zoneIndex);
}

TEST_F(FindPlaceDialogTest, EnterChoosesTheBiggestEvenBeforeTheListFollowed) {
    auto dialog = Open({2026, 1, 15}, ',');
    TypeLater(*dialog, L"Sydney");
    KeyLater(*dialog, VK_RETURN);
    const std::optional<places::PlaceFill> choice = RunModal(*dialog);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->latitude, "33,8678");
    EXPECT_EQ(choice->latitudeHemisphere, "South");
    ASSERT_TRUE(choice->zoneIndex);
    EXPECT_EQ(ZoneEntryText(ZoneOffsets[static_cast<std::size_t>(*choice->zoneIndex)]), "GMT+10");
    EXPECT_EQ(choice->daylight, "Yes"); // January is summer in Sydney
}

TEST_F(FindPlaceDialogTest, DownMovesThroughTheListFromTheField) {
    auto dialog = Open();
    Search(*dialog, "Paris");
    const std::string second = Cell(*dialog, 1, 1);
    KeyLater(*dialog, VK_DOWN);
    KeyLater(*dialog, VK_RETURN);
    const std::optional<places::PlaceFill> choice = RunModal(*dialog);
    ASSERT_TRUE(choice);
    EXPECT_NE(choice->latitude, "48.8534") << "the second Paris, in " << second;
}

TEST_F(FindPlaceDialogTest, EscapeChangesNothing) {
    auto dialog = Open();
    TypeLater(*dialog, L"Paris");
    KeyLater(*dialog, VK_ESCAPE);
    EXPECT_FALSE(RunModal(*dialog));
}

// Enter on a focused button presses that button, not OK.
TEST_F(FindPlaceDialogTest, EnterOnTheCancelButtonCancels) {
    auto dialog = Open();
    Search(*dialog, "Paris");
    PostMessageW(GetDlgItem(dialog->handle(), IDCANCEL), WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_FALSE(RunModal(*dialog));
}

TEST_F(FindPlaceDialogTest, ADoubleClickChooses) {
    auto dialog = Open();
    ShowWindow(dialog->handle(), SW_SHOW);
    Search(*dialog, "Tokyo");
    RECT row{};
    ListView_GetItemRect(dialog->Results(), 0, &row, LVIR_LABEL);
    const LPARAM at = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
    PostMessageW(dialog->Results(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(dialog->Results(), WM_LBUTTONUP, 0, at);
    PostMessageW(dialog->Results(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(dialog->Results(), WM_LBUTTONUP, 0, at);
    const std::optional<places::PlaceFill> choice = RunModal(*dialog);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->latitude, "35.6895");
}

// Where the keyboard is: the focused control, and for the credit its
// focused link.
struct FocusStop {
    HWND control;
    int link; // -1 away from the credit
    bool operator==(const FocusStop&) const = default;
};

// Tab (or Shift+Tab) pressed again and again while the dialog runs its own
// loop, each sent to the control that has the focus then; the stops the focus
// was at before each. Shift is held in the thread's key state meanwhile.
std::vector<FocusStop> TabStops(FindPlaceDialog& dialog, bool shift, int presses) {
    static std::vector<FocusStop> stops;
    static int left = 0;
    static HWND window = nullptr;
    stops.clear();
    left = presses;
    window = dialog.handle();
    BYTE keys[256]{};
    GetKeyboardState(keys);
    const BYTE before = keys[VK_SHIFT];
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        if (left < 0)
            return;
        HWND focus = GetFocus();
        int link = -1;
        wchar_t name[32]{};
        GetClassNameW(focus, name, 32);
        if (std::wstring(name) == WC_LINK) {
            LITEM item{};
            item.mask = LIF_ITEMINDEX | LIF_STATE;
            item.stateMask = LIS_FOCUSED;
            for (item.iLink = 0;
                 SendMessageW(focus, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
                 ++item.iLink)
                if ((item.state & LIS_FOCUSED) != 0)
                    link = item.iLink;
        }
        stops.push_back({focus, link});
        if (left-- > 0)
            PostMessageW(focus, WM_KEYDOWN, VK_TAB, 1);
        else
            PostMessageW(window, WM_CLOSE, 0, 0);
    });
    dialog.ShowModal();
    KillTimer(nullptr, timer);
    keys[VK_SHIFT] = before;
    SetKeyboardState(keys);
    return stops;
}

// Tab runs through every control once and round again, the links last;
// Shift+Tab the same way back. Nothing keeps the focus for itself.
TEST_F(FindPlaceDialogTest, TabGoesRoundTheFieldListButtonsAndLinks) {
    auto dialog = Open();
    Search(*dialog, "Paris"); // OK is on
    const HWND field = dialog->SearchField(), list = dialog->Results(), ok = dialog->OkButton(),
               cancel = GetDlgItem(dialog->handle(), IDCANCEL), credit = dialog->CreditLine();
    const std::vector<FocusStop> forward{{field, -1}, {list, -1},  {ok, -1},    {cancel, -1},
                                         {credit, 0}, {credit, 1}, {field, -1}, {list, -1}};
    EXPECT_EQ(TabStops(*dialog, false, 7), forward);
    const std::vector<FocusStop> back{{field, -1}, {credit, 1}, {credit, 0}, {cancel, -1},
                                      {ok, -1},    {list, -1},  {field, -1}, {credit, 1}};
    EXPECT_EQ(TabStops(*dialog, true, 7), back);
}

// Enter in the list chooses its current place, as in the field.
TEST_F(FindPlaceDialogTest, EnterInTheListChoosesItsCurrentPlace) {
    auto dialog = Open();
    Search(*dialog, "Paris");
    KeyLater(*dialog, VK_TAB); // from the field to the list
    PostMessageW(dialog->Results(), WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(dialog->Results(), WM_KEYDOWN, VK_RETURN, 1);
    const std::optional<places::PlaceFill> choice = RunModal(*dialog);
    ASSERT_TRUE(choice);
    EXPECT_NE(choice->latitude, "48.8534") << "the second Paris";
}

TEST_F(FindPlaceDialogTest, CreditsGeoNamesAndItsLicence) {
    auto dialog = Open();
    const std::string credit = Text(dialog->CreditLine());
    EXPECT_NE(credit.find("GeoNames"), std::string::npos) << credit;
    EXPECT_NE(credit.find("CC BY 4.0"), std::string::npos) << credit;
}

// The dialog's first row for each shared query: the place every front end
// finds, with the other name it was found by beside its name.
TEST_F(FindPlaceDialogTest, EachSharedQueryListsItsPlaceFirst) {
    auto dialog = Open();
    for (const auto& row : horolux::testing::ReadPlaceQueries(HOROLUX_PLACE_QUERIES)) {
        Search(*dialog, row.query);
        if (row.place.empty()) {
            EXPECT_EQ(Text(dialog->StatusLine()), "No place found") << row.query;
            continue;
        }
        std::string name = Cell(*dialog, 0, 0);
        if (!row.matchedName.empty()) {
            const std::string suffix = " (" + row.matchedName + ")";
            ASSERT_TRUE(name.ends_with(suffix)) << row.query << ": " << name;
            name.resize(name.size() - suffix.size());
        }
        std::string line = name;
        for (const int column : {1, 2})
            if (!Cell(*dialog, 0, column).empty())
                line += ", " + Cell(*dialog, 0, column);
        EXPECT_EQ(line, row.place) << row.query;
    }
}

} // namespace
} // namespace horolux::win32
