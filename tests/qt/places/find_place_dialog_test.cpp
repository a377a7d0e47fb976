// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Find a place" dialog with the gazetteer Debian ships and the system's
// time-zone data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "places/embedded_place_table.h"
#include "qt/find_place_dialog.h"
#include "qt/qt_zone_offsets.h"
#include "tests/support/windows_fixture.h"

namespace horolux {
namespace {

using testing::WaitFor;

// The table is built on the first call and then shared by all the tests. It lives until the
// program ends, so the reference stays valid for every dialog that is given it.
const places::EmbeddedGazetteer& Gazetteer() {
    static const places::EmbeddedGazetteer gazetteer;
    return gazetteer;
}

// At namespace scope this outlives each dialog opened with it. It is set up before any test body
// runs.
const QtZoneOffsets Zones;

// Fixed days keep the expected daylight answers independent of the clock. The names suit the
// northern hemisphere: in Sydney the June day falls in winter, so its row expects "No".
constexpr places::CivilDate Midsummer{2026, 6, 21};
constexpr places::CivilDate Midwinter{2026, 12, 21};

class FindPlaceDialogTest : public ::testing::Test {
protected:
    // The dialog is shown with show() and not exec(), so the call returns at once and the test
    // itself sends the keys and clicks. The caller owns the dialog, which is why result() and
    // Choice() can still be read after it has closed.
    std::unique_ptr<FindPlaceDialog> Open(const places::CivilDate& day = Midsummer,
                                          char separator = '.') {
        auto dialog = std::make_unique<FindPlaceDialog>(Gazetteer(), Zones, day, separator);
        dialog->show();
        return dialog;
    }

    // Types the query and waits for the list to follow, as a user does.
    static void Search(FindPlaceDialog& dialog, const QString& text) {
        // Some tests search twice in one dialog and count on the second text replacing the first,
        // not being added to it. SearchNow then runs the search without waiting for the debounce.
        testing::Type(dialog.SearchField(), text);
        dialog.SearchNow();
    }

    // The columns are 0 name, 1 region, 2 country, 3 coordinates and 4 offset from GMT. A row that
    // is not there gives a null QString, so a comparison with real text fails instead of crashing.
    // A null QString does equal "", so a check for an empty cell would not notice a missing row.
    static QString Cell(const FindPlaceDialog& dialog, int row, int column) {
        const QTreeWidgetItem* item = dialog.Results()->topLevelItem(row);
        return item ? item->text(column) : QString();
    }

    // Turns the optional index into the text of its ZoneOffsets entry, so that tests compare
    // "GMT+1" and not a position in the list. With no index the fill leaves the zone as it is,
    // which reads as "(unchanged)".
    static std::string Entry(const places::PlaceFill& fill) {
        return fill.zoneIndex
                   ? ZoneEntryText(ZoneOffsets[static_cast<std::size_t>(*fill.zoneIndex)])
                   : "(unchanged)";
    }
};

TEST_F(FindPlaceDialogTest, ParisFillsInItsCoordinatesZoneAndDaylightForTheDay) {
    // The zone entry is the standard offset and the daylight hour is kept apart from it. Paris
    // clocks run two hours ahead of GMT in June, which is expected as GMT+1 with "Yes"; in
    // December it is the same GMT+1 with "No".
    const struct {
        places::CivilDate day;
        const char* daylight;
    } cases[] = {{Midsummer, "Yes"}, {Midwinter, "No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daylight);
        auto dialog = Open(c.day);
        Search(*dialog, "Paris");
        EXPECT_EQ(Cell(*dialog, 0, 0), "Paris");
        EXPECT_EQ(Cell(*dialog, 0, 2), "France");
        EXPECT_EQ(Cell(*dialog, 0, 3), "48.8534 N, 2.3488 E");
        EXPECT_EQ(Cell(*dialog, 0, 4), "GMT+1");
        QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // Choice() is empty until a place has been chosen, so this must hold before the
        // dereference below. A failure here leaves the whole test, and the remaining cases do not
        // run.
        ASSERT_TRUE(dialog->Choice());
        const places::PlaceFill& fill = *dialog->Choice();
        EXPECT_EQ(fill.latitude, "48.8534");
        EXPECT_EQ(fill.latitudeHemisphere, "North");
        EXPECT_EQ(fill.longitude, "2.3488");
        EXPECT_EQ(fill.longitudeHemisphere, "East");
        EXPECT_EQ(Entry(fill), "GMT+1");
        EXPECT_EQ(fill.daylight, c.daylight);
    }
}

TEST_F(FindPlaceDialogTest, PlacesAcrossTheWorld) {
    const struct {
        const char* query;
        const char* name;
        // north and east hold the expected hemisphere word, which may also be South or West.
        // Coordinates carry no sign: Ushuaia is "54.8108" with "South". Offsets are in decimal
        // hours, so Kathmandu's 5:45 is 5.75, and Dublin's summer time is GMT with daylight "Yes".
        const char *latitude, *north, *longitude, *east, *entry, *daylight;
    } cases[] = {
        {"Ushuaia", "Ushuaia", "54.8108", "South", "68.3159", "West", "GMT-3", "No"},
        {"Kathmandu", "Kathmandu", "27.7017", "North", "85.3206", "East", "GMT+5.75", "No"},
        {"Tromso", "Tromsø", "69.6489", "North", "18.9551", "East", "GMT+1", "Yes"},
        {"Sydney", "Sydney", "33.8678", "South", "151.2073", "East", "GMT+10", "No"},
        {"Dublin", "Dublin", "53.3331", "North", "6.2489", "West", "GMT", "Yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto dialog = Open(Midsummer);
        Search(*dialog, c.query);
        EXPECT_EQ(Cell(*dialog, 0, 0), QString::fromUtf8(c.name));
        // Key_Enter is the keypad key; other tests press Key_Return, so both ways of accepting are
        // covered.
        QTest::keyClick(dialog->SearchField(), Qt::Key_Enter);
        ASSERT_TRUE(dialog->Choice());
        const places::PlaceFill& fill = *dialog->Choice();
        EXPECT_EQ(fill.latitude, c.latitude);
        EXPECT_EQ(fill.latitudeHemisphere, c.north);
        EXPECT_EQ(fill.longitude, c.longitude);
        EXPECT_EQ(fill.longitudeHemisphere, c.east);
        EXPECT_EQ(Entry(fill), c.entry);
        EXPECT_EQ(fill.daylight, c.daylight);
    }
}

TEST_F(FindPlaceDialogTest, TheListFollowsTheTypingBiggestFirst) {
    auto dialog = Open();
    QTest::keyClicks(dialog->SearchField(), "san");
    // No SearchNow: the debounce runs the search by itself.
    ASSERT_TRUE(WaitFor([&] { return dialog->Results()->topLevelItemCount() > 0; }));
    // "san" matches more places than the list shows, so the row count must stop exactly at the
    // limit.
    EXPECT_EQ(dialog->Results()->topLevelItemCount(), int(FindPlaceDialog::ShownPlaces));
    // Only the start of the line is compared, because the total after it depends on the
    // gazetteer's contents.
    EXPECT_TRUE(dialog->StatusLine()->text().startsWith("The 100 biggest of "))
        << dialog->StatusLine()->text().toStdString();
    QTest::keyClicks(dialog->SearchField(), " francisco, cal");
    // The 100 rows for "san" stay up until the debounce fires, so waiting for any rows at all
    // would pass too early. A count below 100 shows that the narrower search has run. The part
    // after the comma narrows by region, and "cal" is enough for California.
    ASSERT_TRUE(WaitFor([&] { return dialog->Results()->topLevelItemCount() < 100; }));
    EXPECT_EQ(Cell(*dialog, 0, 0), "San Francisco");
    EXPECT_EQ(Cell(*dialog, 0, 1), "California");
}

TEST_F(FindPlaceDialogTest, EnterRightAfterTypingChoosesWhatWasTyped) {
    auto dialog = Open();
    QTest::keyClicks(dialog->SearchField(), "Kathmandu");
    // No search has run yet and the list is still empty, so Return has to search for the typed
    // text before it can choose.
    QTest::keyClick(dialog->SearchField(), Qt::Key_Return); // within the debounce
    ASSERT_TRUE(dialog->Choice());
    EXPECT_EQ(dialog->Choice()->latitude, "27.7017");
}

TEST_F(FindPlaceDialogTest, DownArrowAndDoubleClickChooseAnotherPlace) {
    auto dialog = Open();
    // Paris, France; Parys, whose other name is Paris; Paris, Texas.
    Search(*dialog, "Paris");
    // The key goes to the search field, yet it moves the current row of the list. The first row is
    // current after a search, so one press leads to row 1 and the next to row 2.
    QTest::keyClick(dialog->SearchField(), Qt::Key_Down);
    EXPECT_EQ(dialog->Results()->currentItem(), dialog->Results()->topLevelItem(1));
    EXPECT_EQ(Cell(*dialog, 1, 0), "Parys (Paris)");
    QTest::keyClick(dialog->SearchField(), Qt::Key_Down);
    EXPECT_EQ(dialog->Results()->currentItem(), dialog->Results()->topLevelItem(2));
    EXPECT_EQ(Cell(*dialog, 2, 1), "Texas");

    QTreeWidgetItem* texas = dialog->Results()->topLevelItem(2);
    // visualItemRect gives viewport coordinates, so the mouse events below must go to the viewport
    // and not to the tree widget.
    const QPoint centre = dialog->Results()->visualItemRect(texas).center();
    QWidget* viewport = dialog->Results()->viewport();
    // A double-click is preceded by a click, as a real one is.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(dialog->Choice());
    EXPECT_EQ(dialog->Choice()->latitude, "33.6609");
    EXPECT_EQ(dialog->Choice()->longitudeHemisphere, "West");
    EXPECT_EQ(Entry(*dialog->Choice()), "GMT-6");
    EXPECT_EQ(dialog->Choice()->daylight, "Yes");
}

TEST_F(FindPlaceDialogTest, NothingToChooseForAnEmptyQueryOrNoMatch) {
    const struct {
        // Blank text counts as no query and leaves the status line empty. "-" is a query that
        // matches nothing, so it gets the message.
        const char* query;
        const char* status;
    } cases[] = {{"", ""}, {"   ", ""}, {"xyzzyq", "No place found"}, {"-", "No place found"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto dialog = Open();
        Search(*dialog, "Paris"); // a list first, which must go
        Search(*dialog, c.query);
        EXPECT_EQ(dialog->Results()->topLevelItemCount(), 0);
        EXPECT_EQ(dialog->StatusLine()->text(), c.status);
        QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
        EXPECT_FALSE(buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // Return with nothing listed must neither close the dialog nor make a choice.
        QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->Choice());
    }
}

// What was found for an older text does not stay up while the user types,
// and OK waits for a listed place (Enter still chooses what was typed).
TEST_F(FindPlaceDialogTest, TypingClearsTheLineAndOkWaitsForAPlace) {
    auto dialog = Open();
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    Search(*dialog, "Kathmandu");
    EXPECT_EQ(dialog->StatusLine()->text(), "1 place");
    EXPECT_TRUE(ok->isEnabled());
    // The letters are added to the old text, giving "Kathmanduxyzzyq". The status line is cleared
    // at once, while the list keeps its row until the next search.
    QTest::keyClicks(dialog->SearchField(), "xyzzyq"); // within the debounce
    EXPECT_EQ(dialog->StatusLine()->text(), "");
    EXPECT_TRUE(ok->isEnabled()) << "Kathmandu is still listed and current";
    dialog->SearchNow();
    EXPECT_EQ(dialog->StatusLine()->text(), "No place found");
    EXPECT_FALSE(ok->isEnabled());
    // The text changes again, so the message goes at once. OK stays disabled because the list is
    // still empty.
    QTest::keyClick(dialog->SearchField(), Qt::Key_Backspace);
    EXPECT_EQ(dialog->StatusLine()->text(), "");
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(FindPlaceDialogTest, EscapeAndCancelChooseNothing) {
    {
        auto dialog = Open();
        Search(*dialog, "Paris");
        QTest::keyClick(dialog->SearchField(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // Rejected is also the result a QDialog starts with, so it is the hidden dialog that shows
        // Escape was acted on.
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->Choice());
    }
    {
        auto dialog = Open();
        Search(*dialog, "Paris");
        QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->Choice());
    }
}

// Caracas kept half-hour time from 2007 to 2016: the list has no -4:30.
TEST_F(FindPlaceDialogTest, AnOffsetTheListLacksIsSaidInOneLineAndLeavesTheZoneAlone) {
    // This day lies in the half-hour years, so the offset found is -4.5.
    auto dialog = Open(places::CivilDate{2010, 6, 1});
    Search(*dialog, "Caracas");
    ASSERT_EQ(Cell(*dialog, 0, 0), "Caracas");
    EXPECT_EQ(Cell(*dialog, 0, 4), "GMT-4.5");
    const QString status = dialog->StatusLine()->text();
    EXPECT_TRUE(status.contains("GMT-4.5")) << status.toStdString();
    EXPECT_FALSE(status.contains('\n'));
    QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
    ASSERT_TRUE(dialog->Choice());
    EXPECT_EQ(dialog->Choice()->latitude, "10.4880");
    EXPECT_EQ(dialog->Choice()->longitudeHemisphere, "West");
    // The coordinates are still filled in, but both the zone and the daylight setting are left
    // without a value.
    EXPECT_FALSE(dialog->Choice()->zoneIndex);
    EXPECT_EQ(dialog->Choice()->daylight, "");
    // Today Caracas is on -4, which the list has.
    auto today = Open(places::CivilDate{2026, 6, 1});
    Search(*today, "Caracas");
    EXPECT_EQ(Cell(*today, 0, 4), "GMT-4");
}

TEST_F(FindPlaceDialogTest, TheUsersDecimalSeparator) {
    auto dialog = Open(Midsummer, ',');
    Search(*dialog, "Paris");
    // With a comma as the decimal sign, a semicolon parts the two coordinates, so that the commas
    // cannot be confused.
    EXPECT_EQ(Cell(*dialog, 0, 3), "48,8534 N; 2,3488 E");
    QTest::keyClick(dialog->SearchField(), Qt::Key_Return);
    ASSERT_TRUE(dialog->Choice());
    EXPECT_EQ(dialog->Choice()->latitude, "48,8534");
}

TEST_F(FindPlaceDialogTest, ALongPastedQueryIsSearchedAndTheDialogGoesOn) {
    auto dialog = Open();
    QString pasted;
    // 20000 times 15 characters makes 300,000, far above QLineEdit's default limit of 32767. The
    // size check below therefore fails if the field cuts the text at that default.
    for (int i = 0; i < 20000; ++i)
        pasted += "Paris, France. ";
    dialog->SearchField()->setText(pasted); // as a paste does: one change
    dialog->SearchNow();
    EXPECT_EQ(dialog->SearchField()->text().size(), pasted.size());
    EXPECT_EQ(dialog->Results()->topLevelItemCount(), 0);
    EXPECT_EQ(dialog->StatusLine()->text(), "No place found");
    Search(*dialog, "Paris");
    EXPECT_EQ(Cell(*dialog, 0, 0), "Paris");
}

TEST_F(FindPlaceDialogTest, CreditsGeoNamesAndItsLicence) {
    auto dialog = Open();
    bool credited = false;
    // The name and the licence must stand in the same label; finding them in two separate labels
    // does not count.
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        credited =
            credited || (label->text().contains("GeoNames") && label->text().contains("CC BY 4.0"));
    EXPECT_TRUE(credited);
    EXPECT_EQ(dialog->windowTitle(), "Find a place");
}

} // namespace
} // namespace horolux
