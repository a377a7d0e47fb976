// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "Find..." button and Ctrl+F: what choosing a place writes
// into the inputs, and that nothing else changes.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QTreeWidget>

#include "places/embedded_place_table.h"
#include "program/inputs/inputs.h"
#include "qt/find_place_dialog.h"
#include "qt/list_box.h"
#include "tests/support/sundial_model_probe.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

// Runs action on the "Find a place" dialog once it is up, inside its modal
// loop. Gives up after a few seconds.
void WhenFinderShown(const std::function<void(FindPlaceDialog&)>& action) {
    auto deadline = std::make_shared<QDeadlineTimer>(10000);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [action, deadline, poll] {
        auto* finder = qobject_cast<FindPlaceDialog*>(QApplication::activeModalWidget());
        if (finder && finder->isVisible()) {
            action(*finder);
            *poll = nullptr; // break the cycle
        } else if (deadline->hasExpired()) {
            ADD_FAILURE() << "the \"Find a place\" dialog did not open";
            *poll = nullptr;
        } else {
            QTimer::singleShot(10, *poll);
        }
    };
    QTimer::singleShot(0, *poll);
}

// Every input's text, in the window's order.
QStringList Inputs(const TForm1& form) {
    return {form.Edit1->text(),
            form.ComboBox6->currentText(),
            form.Edit2->text(),
            form.ComboBox7->currentText(),
            form.Edit3->text(),
            form.ComboBox1->currentText(),
            form.ComboBox5->currentText(),
            form.ComboBox2->currentText(),
            form.ComboBox3->currentText(),
            form.ComboBox4->currentText()};
}

void Choose(const QString& query) {
    WhenFinderShown([query](FindPlaceDialog& finder) {
        Type(finder.SearchField(), query);
        QTest::keyClick(finder.SearchField(), Qt::Key_Return);
    });
}

class FindButtonTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        static const places::EmbeddedGazetteer gazetteer;
        form1_->setGazetteer(&gazetteer);
        form1_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1_.get()));
    }

    // The day in the date boxes: day, month entry, year.
    void SetDay(int day, int monthIndex, const QString& year) {
        form1_->ComboBox1->setCurrentIndex(day - 1);
        form1_->ComboBox5->setCurrentIndex(monthIndex);
        Type(form1_->ComboBox2, year);
    }
};

TEST_F(FindButtonTest, ParisFillsInTheSeasonsDaylightAndLeavesTheElevation) {
    const struct {
        int monthIndex;
        const char* daylight;
    } cases[] = {{5, "Yes"}, {11, "No"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daylight);
        Type(form1_->Edit3, "35");
        form1_->ComboBox4->setCurrentIndex(c.daylight == QString("Yes") ? 0 : 1);
        SetDay(21, c.monthIndex, "2026");
        Choose("Paris");
        form1_->Button4->click();
        EXPECT_EQ(Inputs(*form1_),
                  (QStringList{"48.8534", "North", "2.3488", "East", "35", "21",
                               c.monthIndex == 5 ? "Jun" : "Dec", "2026", "GMT+1", c.daylight}));
        EXPECT_EQ(SelectedIndex(*form1_->ComboBox3), 1);
    }
    // And the texts are ordinary inputs again: Preview computes from them.
    FillSunPath(-5);
    WhenPreviewShown([this] { form2_->Button2->click(); });
    form1_->Button3->click();
    EXPECT_FALSE(SunPathIsAll(-5));
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
}

TEST_F(FindButtonTest, TheSheetNamesTheFoundPlaceUntilAnotherLatitudeIsTyped) {
    Choose("Paris");
    form1_->Button4->click();
    WhenPreviewShown([this] { form2_->Button2->click(); });
    form1_->Button3->click();
    EXPECT_EQ(testing::SundialModelProbe::SheetTexts(model_).place,
              "Paris, Île-de-France Region, France");
    Type(form1_->Edit1, "48.9");
    WhenPreviewShown([this] { form2_->Button2->click(); });
    form1_->Button3->click();
    EXPECT_EQ(testing::SundialModelProbe::SheetTexts(model_).place, "");
}

TEST_F(FindButtonTest, SouthAndWestAndAZoneOfQuarterHours) {
    SetDay(1, 0, "2026");
    Choose("Ushuaia");
    form1_->Button4->click();
    EXPECT_EQ(Inputs(*form1_).mid(0, 4), (QStringList{"54.8108", "South", "68.3159", "West"}));
    EXPECT_EQ(form1_->ComboBox3->currentText(), "GMT-3");
    Choose("Kathmandu");
    form1_->Button4->click();
    EXPECT_EQ(form1_->ComboBox3->currentText(), "GMT+5.75");
    EXPECT_EQ(form1_->ComboBox4->currentText(), "No");
}

TEST_F(FindButtonTest, CtrlFOpensTheDialog) {
    bool opened = false;
    WhenFinderShown([&](FindPlaceDialog& finder) {
        opened = true;
        EXPECT_EQ(finder.windowTitle(), "Find a place");
        EXPECT_EQ(finder.focusWidget(), finder.SearchField());
        finder.reject();
    });
    form1_->activateWindow();
    form1_->Edit2->setFocus();
    QTest::keySequence(form1_.get(), QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_TRUE(WaitFor([&] { return opened; }));
}

TEST_F(FindButtonTest, CancelAndEscapeLeaveEveryInputAsTyped) {
    Type(form1_->Edit1, "abc");
    Type(form1_->Edit2, "-12,5");
    Type(form1_->Edit3, "");
    Type(form1_->ComboBox6, "Nord");
    Type(form1_->ComboBox3, "UTC");
    Type(form1_->ComboBox2, "1887");
    Type(form1_->ComboBox4, "maybe");
    const QStringList typed = Inputs(*form1_);
    for (const bool escape : {false, true}) {
        WhenFinderShown([escape](FindPlaceDialog& finder) {
            Type(finder.SearchField(), "Paris");
            finder.SearchNow();
            if (escape)
                QTest::keyClick(finder.SearchField(), Qt::Key_Escape);
            else
                finder.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        form1_->Button4->click();
        EXPECT_EQ(Inputs(*form1_), typed);
        EXPECT_EQ(SelectedIndex(*form1_->ComboBox3), -1);
    }
    EXPECT_TRUE(reports_.texts.isEmpty());
}

// Caracas was on -4:30 from 2007 to 2016: the coordinates are filled in, the
// zone and daylight boxes are emptied rather than left with the place
// before's (no sheet with another place's clock), and the note beside the
// zone field says why until a zone is chosen; a place the list has clears it.
TEST_F(FindButtonTest, AnOffsetTheListLacksEmptiesTheZoneWithANoteBesideIt) {
    SetDay(1, 5, "2010");
    form1_->ComboBox3->setCurrentIndex(5);
    form1_->ComboBox4->setCurrentIndex(1);
    EXPECT_EQ(form1_->Label15->text(), "");
    QString status;
    WhenFinderShown([&](FindPlaceDialog& finder) {
        Type(finder.SearchField(), "Caracas");
        finder.SearchNow();
        status = finder.StatusLine()->text();
        QTest::keyClick(finder.SearchField(), Qt::Key_Return);
    });
    form1_->Button4->click();
    EXPECT_TRUE(status.contains("GMT-4.5")) << status.toStdString();
    EXPECT_EQ(form1_->Edit1->text(), "10.4880");
    EXPECT_EQ(form1_->ComboBox7->currentText(), "West");
    EXPECT_EQ(form1_->ComboBox3->currentText(), "");
    EXPECT_EQ(form1_->ComboBox4->currentText(), "");
    EXPECT_EQ(form1_->Label15->text(),
              "The list has no GMT-4.5: choose a time zone and daylight saving.");
    EXPECT_TRUE(form1_->Label15->isVisible());
    EXPECT_TRUE(form1_->Label15->wordWrap());
    // Beside the zone field, in the same box.
    EXPECT_EQ(form1_->Label15->parentWidget(), form1_->ComboBox3->parentWidget());
    EXPECT_GT(form1_->Label15->x(), form1_->ComboBox3->geometry().right());
    EXPECT_TRUE(reports_.texts.isEmpty());

    form1_->ComboBox3->setCurrentIndex(4);
    EXPECT_EQ(form1_->Label15->text(), "");
    Choose("Caracas");
    form1_->Button4->click();
    EXPECT_NE(form1_->Label15->text(), "");
    SetDay(1, 5, "2026"); // on -4 again
    Choose("Caracas");
    form1_->Button4->click();
    EXPECT_EQ(form1_->ComboBox3->currentText(), "GMT-4");
    EXPECT_EQ(form1_->Label15->text(), "");
}

// The date boxes make no day (31 February): today's zone state is taken, the
// pinned 21 June 2006, when Paris was on summer time.
TEST_F(FindButtonTest, NoValidDayInTheBoxesTakesToday) {
    SetDay(31, 1, "2026");
    Choose("Paris");
    form1_->Button4->click();
    EXPECT_EQ(form1_->ComboBox4->currentText(), "Yes");
    EXPECT_EQ(form1_->ComboBox1->currentText(), "31"); // the date boxes are not touched
}

TEST_F(FindButtonTest, TheButtonSitsRightOfTheElevationWithAHint) {
    EXPECT_EQ(form1_->Button4->text(), "Find...");
    EXPECT_EQ(form1_->Button4->parentWidget(), form1_->GroupBox1);
    EXPECT_FALSE(form1_->Button4->toolTip().isEmpty());
    const QRect button = form1_->Button4->geometry();
    EXPECT_GT(button.left(), form1_->Label8->geometry().right()); // right of "meters"
    EXPECT_LE(button.right(), form1_->GroupBox1->width());
    EXPECT_TRUE(button.intersects(QRect(0, form1_->Edit3->y(), 1000, form1_->Edit3->height())));
    for (const QWidget* other : form1_->GroupBox1->findChildren<QWidget*>()) {
        if (other != form1_->Button4 && other->parentWidget() == form1_->GroupBox1) {
            EXPECT_FALSE(button.intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace horolux::testing
