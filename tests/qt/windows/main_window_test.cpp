// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls as designed, the tab order, the hints, the
// lists and what typing does to them, and the actions' reports.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "core/sun_path.h"
#include "program/window/main_window_controls.h"
#include "program/window/main_window_design.h"
#include "qt/list_box.h"
#include "qt/window_font.h"
#include "tests/support/paris_day.h"
#include "tests/support/sundial_model_probe.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

using MainWindowTest = WindowsTest;

// Passes the length along, because a string_view need not end in a null character. The bytes are
// read as UTF-8.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Labels, group boxes and buttons each keep their caption under a different property. Fields and
// lists have none and give an empty string, which the design table's caption must then equal.
QString CaptionOf(const QWidget* control) {
    if (auto label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return {};
}

// The result is meant for QObject::inherits(), so a control of a class derived from the named one
// passes too.
const char* QtClassOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox:
        return "QGroupBox";
    case ControlKind::Label:
        return "QLabel";
    case ControlKind::Edit:
        return "QLineEdit";
    case ControlKind::List:
        return "QComboBox";
    case ControlKind::Button:
        return "QPushButton";
    }
    // Reached only by a value outside the kinds above; no class has this name, so the caller's
    // check fails.
    return "";
}

// Every control of the design table is built with its name, kind, box,
// place, size, caption, face, colour and hint; nothing else is on the window.
TEST_F(MainWindowTest, IsBuiltFromTheDesignTable) {
    const auto designs = MainWindowControls();
    int named = 0;
    // The search also finds widgets that Qt builds inside the controls, such as the lists' line
    // edits. Only those whose name is in the table are counted, and a design name used twice would
    // make the count too high.
    for (QWidget* widget : form1_->findChildren<QWidget*>())
        named += FindControl(widget->objectName().toStdString()) != nullptr ? 1 : 0;
    EXPECT_EQ(named, static_cast<int>(designs.size()));
    for (const ControlDesign& design : designs) {
        SCOPED_TRACE(std::string(design.name));
        auto* control = form1_->findChild<QWidget*>(FromView(design.name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->inherits(QtClassOf(design.kind)))
            << control->metaObject()->className();
        // A design without a box belongs directly on the window, whose object name is "TForm1".
        EXPECT_EQ(control->parentWidget()->objectName(),
                  design.box.empty() ? QString("TForm1") : FromView(design.box));
        // pos() is relative to the parent, so the designed place of a control in a group box
        // counts from that box's corner.
        EXPECT_EQ(control->pos(), QPoint(design.place.left, design.place.top));
        // For these controls the width follows from the font, so it is compared with the size hint
        // and the designed width and height are not checked.
        if (design.fitsText) {
            // As wide as its text in the face it is shown in.
            EXPECT_EQ(control->width(), control->sizeHint().width());
        } else {
            EXPECT_EQ(control->size(), QSize(design.place.width, design.place.height));
        }
        EXPECT_EQ(CaptionOf(control), FromView(design.caption));
        EXPECT_EQ(control->toolTip(), FromView(design.hint));
        EXPECT_EQ(control->font().italic(), design.face == ControlFace::Italic);
        // Only the credit face has a height of its own; the italic face shares the window's.
        EXPECT_EQ(control->font().pixelSize(), design.face == ControlFace::Credit
                                                   ? MainWindowDesign().creditFaceHeight
                                                   : MainWindowDesign().windowFaceHeight);
        // The colour is optional, and a control without one is not checked for it here.
        if (design.colour) {
            EXPECT_EQ(control->palette().color(QPalette::WindowText),
                      QColor(design.colour->red, design.colour->green, design.colour->blue));
        }
    }
    // The members are the controls of those names.
    EXPECT_EQ(form1_->Edit1, form1_->findChild<QLineEdit*>("Edit1"));
    EXPECT_EQ(form1_->ComboBox6, form1_->findChild<QComboBox*>("ComboBox6"));
    EXPECT_EQ(form1_->Label14, form1_->findChild<QLabel*>("Label14"));
    EXPECT_EQ(form1_->GroupBox3, form1_->findChild<QGroupBox*>("GroupBox3"));
    EXPECT_EQ(form1_->Button4, form1_->findChild<QPushButton*>("Button4"));
// Applied to each entry of the control list, this compares the member with the child that bears
// the member's own name. The cast lets members of different widget types share one comparison, and
// further arguments of an entry are ignored.
#define HOROLUX_EXPECT_MEMBER_BOUND(NAME, ...)                                                     \
    EXPECT_EQ(static_cast<QWidget*>(form1_->NAME), form1_->findChild<QWidget*>(#NAME)) << #NAME;
    HOROLUX_MAIN_WINDOW_CONTROLS(HOROLUX_EXPECT_MEMBER_BOUND)
#undef HOROLUX_EXPECT_MEMBER_BOUND
}

// A screen reader announces each field and list by its label's caption: the
// field's accessible name, and the label's buddy for the field beside it.
TEST_F(MainWindowTest, EveryFieldAndListIsNamedByItsLabel) {
    int named = 0;
    for (const ControlDesign& design : MainWindowControls()) {
        auto* control = form1_->findChild<QWidget*>(FromView(design.name));
        ASSERT_NE(control, nullptr);
        // A null label means that the control is not an input with a caption; it must then have no
        // accessible name, and it is left out of the count.
        const ControlDesign* label = LabelOf(design);
        if (!label) {
            EXPECT_TRUE(control->accessibleName().isEmpty()) << design.name;
            continue;
        }
        ++named;
        EXPECT_EQ(control->accessibleName(), FromView(label->caption)) << design.name;
    }
    // Together with the loop this ties the two tables: as many controls have a label as there are
    // inputs.
    EXPECT_EQ(named, static_cast<int>(AllInputs().size())); // every input
    EXPECT_EQ(form1_->Edit1->accessibleName(), "Latitude:");
    EXPECT_EQ(form1_->ComboBox7->accessibleName(), "Longitude:");
    EXPECT_EQ(form1_->ComboBox4->accessibleName(), "Daylight Saving Time:");
    // A QLabel can have only one buddy. The list beside a field that shares its caption, such as
    // ComboBox7 with "Longitude:", therefore depends on its accessible name.
    EXPECT_EQ(form1_->Label1->buddy(), form1_->Edit1);
    EXPECT_EQ(form1_->Label3->buddy(), form1_->Edit3);
    EXPECT_EQ(form1_->Label11->buddy(), form1_->ComboBox2);
    EXPECT_EQ(form1_->Label13->buddy(), form1_->ComboBox4);
    EXPECT_EQ(form1_->Label6->buddy(), nullptr); // "degrees" names nothing
}

// Each input is read from, and shown in, the control the table gives it.
TEST_F(MainWindowTest, EachInputLivesInItsDesignedControl) {
    // One input at a time is replaced in the texts read from the window, and all are written back.
    // If two inputs were swapped, the marker would turn up in the wrong control.
    for (const SunPathField field : AllInputs()) {
        SCOPED_TRACE(std::string(ControlOfInput(field).name));
        InputTexts texts = form1_->ReadInputs();
        // TextOfInput gives access to the text itself, so the assignment changes the set that is
        // shown next. "marker" is no list's entry, so a list has to show it as free text.
        TextOfInput(texts, field) = "marker";
        form1_->ShowInputs(texts);
        auto* control = form1_->findChild<QWidget*>(FromView(ControlOfInput(field).name));
        ASSERT_NE(control, nullptr);
        const QString shown = qobject_cast<QLineEdit*>(control)
                                  ? qobject_cast<QLineEdit*>(control)->text()
                                  : qobject_cast<QComboBox*>(control)->currentText();
        EXPECT_EQ(shown, "marker");
        // Reads the window again, so that reading is checked as well as showing.
        EXPECT_EQ(TextOfInput(form1_->ReadInputs(), field), "marker");
    }
}

TEST_F(MainWindowTest, CreditAndGazetteerArePlainLabelsWithAnAddress) {
    EXPECT_TRUE(form1_->Label14->text().startsWith("Based on calculations by "));
    // The text must end in parentheses that hold a dot and no space.
    EXPECT_TRUE(form1_->Label14->text().contains(QRegularExpression(R"(\(\S+\.\S+\)$)")))
        << form1_->Label14->text().toStdString();
    EXPECT_TRUE(form1_->Label5->text().startsWith("can be found at "));
    for (QLabel* label : {form1_->Label14, form1_->Label5}) {
        // As plain text the address is shown literally; with automatic detection, markup in it
        // could be rendered.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->openExternalLinks());
    }
}

TEST_F(MainWindowTest, IsAFixedSizeWindowWithOnlyTheCloseButton) {
    const WindowDesign& window = MainWindowDesign();
    const QSize designed(window.clientWidth, window.clientHeight);
    EXPECT_EQ(form1_->windowTitle(), FromView(window.title));
    EXPECT_EQ(form1_->size(), designed);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form1_->minimumSize(), designed);
    EXPECT_EQ(form1_->maximumSize(), designed);
    const Qt::WindowFlags flags = form1_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form1_->windowIcon().isNull());
}

TEST_F(MainWindowTest, UsesTheWindowFaceAtTheDesignedHeights) {
    const QString family = WindowFontFamily();
    // font() tells which family was asked for, not which one was found, so this alone would pass
    // without the font installed; the QFontInfo check at the end covers that.
    EXPECT_EQ(form1_->font().family(), family);
    // The heights are written out here, unlike in the table test, so a changed height in the
    // design table makes this test fail.
    EXPECT_EQ(form1_->font().pixelSize(), 11);
    for (QWidget* control :
         {static_cast<QWidget*>(form1_->Label1), static_cast<QWidget*>(form1_->Edit1),
          static_cast<QWidget*>(form1_->ComboBox3), static_cast<QWidget*>(form1_->Button3)}) {
        EXPECT_EQ(control->font().family(), family) << control->objectName().toStdString();
        EXPECT_EQ(control->font().pixelSize(), 11) << control->objectName().toStdString();
        EXPECT_FALSE(control->font().italic());
    }
    for (QLabel* label : {form1_->Label18, form1_->Label19, form1_->Label20}) {
        EXPECT_TRUE(label->font().italic());
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    EXPECT_EQ(form1_->Label14->font().pixelSize(), 9);
    EXPECT_FALSE(form1_->Label14->font().italic());
    EXPECT_EQ(form1_->Label14->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The face is really installed, not a fontconfig stand-in of another width.
    EXPECT_EQ(QFontInfo(form1_->font()).family(), family);
}

// Every caption must be readable: in full inside its control, and the
// controls beside a label must not cover it.
TEST_F(MainWindowTest, NoCaptionIsCutOff) {
    for (QLabel* label : form1_->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        // The font's line height may exceed the label's by one pixel.
        EXPECT_LE(metrics.height(), label->height() + 1);
        // right() is the last pixel column inside the label. In a parent 200 wide, a label at 10
        // with width 190 ends at column 199, which is still inside.
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 1);
    }
    // Buttons keep room for their frame and a little air beside the caption.
    for (QPushButton* button : form1_->findChildren<QPushButton*>()) {
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 16,
                  button->width())
            << button->text().toStdString();
    }
    // Labels left of their inputs end before the inputs begin.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {form1_->Label1, form1_->Edit1},      {form1_->Label2, form1_->Edit2},
        {form1_->Label3, form1_->Edit3},      {form1_->Label6, form1_->ComboBox6},
        {form1_->Label7, form1_->ComboBox7},  {form1_->Label9, form1_->ComboBox1},
        {form1_->Label10, form1_->ComboBox5}, {form1_->Label11, form1_->ComboBox2},
        {form1_->Label12, form1_->ComboBox3}, {form1_->Label13, form1_->ComboBox4},
    };
    for (const auto& [label, input] : rows)
        EXPECT_LE(label->geometry().right(), input->x()) << label->text().toStdString();
    // Every entry shows in full in its box (the line edit keeps 2 pixels
    // clear on either side).
    for (QComboBox* box : form1_->findChildren<QComboBox*>()) {
        // Goes through each entry, not just the one shown, because the longest decides whether the
        // box is wide enough.
        for (int i = 0; i < box->count(); ++i) {
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->itemText(i)) + 4,
                      box->lineEdit()->width())
                << box->objectName().toStdString() << " " << box->itemText(i).toStdString();
        }
    }
}

// Which named control holds the keyboard focus (an editable list box's line
// edit belongs to its box).
QString FocusedControl() {
    // Climbs from the focused widget to the first ancestor with a control's name, so a part inside
    // a control is reported as that control. Without a focus, or without such an ancestor, the
    // result is "(none)".
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->objectName().startsWith("Edit") || w->objectName().startsWith("ComboBox") ||
            w->objectName().startsWith("Button"))
            return w->objectName();
    }
    return "(none)";
}

TEST_F(MainWindowTest, TabWalksTheDesignedOrderStartingInTheLatitudeField) {
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
    const std::vector<const ControlDesign*> order = TabOrder();
    // An empty order would make front() below invalid.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(FocusedControl(), FromView(order.front()->name));
    QStringList expected;
    // The walk begins on the first control, so the expected list begins with the second and wraps
    // round to the first: three controls would give 1, 2, 0. Tab must therefore also lead from the
    // last back to the start.
    for (std::size_t i = 1; i <= order.size(); ++i)
        expected.append(FromView(order[i % order.size()]->name));
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus at that step, so each press continues
        // from where the last one led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(FocusedControl());
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(MainWindowTest, OnlyTheLocationFieldsAndFindShowHints) {
    // The hints themselves are checked against the table above.
    for (QWidget* control : form1_->findChildren<QWidget*>()) {
        const ControlDesign* design = FindControl(control->objectName().toStdString());
        // Widgets that are not in the table, such as the parts inside a list, must have no hint
        // either.
        if (design == nullptr || design->hint.empty()) {
            EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
        }
    }

    // Resting the mouse: the latitude field shows its hint, the daylight
    // saving list shows none.
    form1_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1_.get()));
    // Sends the tooltip event directly instead of waiting for the mouse to rest. The previous tip
    // has to be gone first, or it would be taken for this control's. An empty result means that no
    // tip appeared.
    const auto rest = [](QWidget* control) {
        QToolTip::hideText(); // fades out: wait until it is gone
        EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }));
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(rest(form1_->Edit1), FromView(FindControl("Edit1")->hint));
    EXPECT_EQ(rest(form1_->ComboBox4), QString());
    QToolTip::hideText();
}

QStringList Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

// The entries and their order are written out because positions matter: other tests expect a
// certain index for a text.
TEST_F(MainWindowTest, ListsHoldTheirEntriesInOrderAndBehaveAlike) {
    EXPECT_EQ(Entries(form1_->ComboBox6), QStringList({"North", "South"}));
    EXPECT_EQ(Entries(form1_->ComboBox7), QStringList({"East", "West"}));
    EXPECT_EQ(Entries(form1_->ComboBox4), QStringList({"No", "Yes"}));
    EXPECT_EQ(Entries(form1_->ComboBox5), QStringList({"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}));
    QStringList days, years;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    for (int year = 2000; year <= 2016; ++year) // ten years after today, 2006
        years.append(QString::number(year));
    EXPECT_EQ(Entries(form1_->ComboBox1), days);
    EXPECT_EQ(Entries(form1_->ComboBox2), years);
    const QStringList zones = Entries(form1_->ComboBox3);
    // Stops the test before the fixed positions below could lie outside the list.
    ASSERT_EQ(zones.size(), 40);
    EXPECT_EQ(zones.first(), "GMT");
    // Zones with half and quarter hours shift the ones after them, so positions do not equal
    // hours: GMT+5.5 is at 8, GMT+14 at 24, and the western zones run from 25 to 39.
    EXPECT_EQ(zones[8], "GMT+5.5");
    EXPECT_EQ(zones[9], "GMT+5.75");
    EXPECT_EQ(zones[14], "GMT+8.75");
    EXPECT_EQ(zones[18], "GMT+10.5");
    EXPECT_EQ(zones[22], "GMT+12.75");
    EXPECT_EQ(zones[24], "GMT+14");
    EXPECT_EQ(zones[25], "GMT-1");
    EXPECT_EQ(zones[28], "GMT-3.5");
    EXPECT_EQ(zones.last(), "GMT-12");

    for (QComboBox* box : form1_->findChildren<QComboBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isEditable());
        EXPECT_EQ(box->maxVisibleItems(), MainWindowDesign().visibleEntries);
        // Enter in an editable QComboBox would otherwise add the typed text to the list.
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
    }
}

TEST_F(MainWindowTest, TypingCompletesToTheFirstMatchingEntryAndAddsNothing) {
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
    const struct {
        QComboBox* box;
        const char* typed;
        const char* text;
        // The position of the entry the text names, or -1 for a text that is no entry. Years start
        // at 2000, so "2010" is at 10.
        int selected;
    } cases[] = {
        {form1_->ComboBox3, "UTC", "UTC", -1}, // begins no entry
        {form1_->ComboBox3, "GMT+5.5", "GMT+5.5", 8},
        {form1_->ComboBox3, "G", "GMT", 0},        // completed to the first entry
        {form1_->ComboBox3, "GMT-3", "GMT-3", 27}, // the first of GMT-3, GMT-3.5
        {form1_->ComboBox2, "2030", "2030", -1},   // a year the list lacks is kept
        {form1_->ComboBox2, "201", "2010", 10},
        {form1_->ComboBox6, "s", "South", 1}, // the entry's spelling is taken
        {form1_->ComboBox5, "ju", "Jun", 5},
        {form1_->ComboBox5, "jul", "Jul", 6},
        {form1_->ComboBox4, "Y", "Yes", 1},
        {form1_->ComboBox1, "3", "3", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->currentText(), QString::fromLatin1(c.text));
        EXPECT_EQ(SelectedIndex(*c.box), c.selected);
        // Enter is the key that could add an entry, so the count and the text are compared across
        // it.
        const int count = c.box->count();
        QTest::keyClick(c.box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(c.box->count(), count);
        EXPECT_EQ(c.box->currentText(), QString::fromLatin1(c.text));
    }

    // Deleting the completed part deletes it; it is not completed again.
    Type(form1_->ComboBox6, "N");
    ASSERT_EQ(form1_->ComboBox6->currentText(), "North");
    // Typing "N" leaves the completed "orth" selected, so a single Backspace removes all of it.
    // "N" alone is not an entry, hence no selection.
    QTest::keyClick(form1_->ComboBox6->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(form1_->ComboBox6->currentText(), "N");
    EXPECT_EQ(SelectedIndex(*form1_->ComboBox6), -1);
}

TEST_F(MainWindowTest, ATypedYearIsComputedWith) {
    EnterParis(*form1_);
    Type(form1_->ComboBox2, "2030");
    ASSERT_EQ(form1_->ComboBox2->currentText(), "2030");
    // Arranged before the click, because the click does not return until the preview is closed.
    WhenPreviewShown([this] { form2_->Button2->click(); });
    form1_->Button3->click();
    EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();

    // The same place and day as the inputs entered above, with only the year changed, so that the
    // two tables can be compared.
    SunRequest paris2030 = horolux::testing::ParisRequest();
    paris2030.date.year = 2030;
    SunPathTable expected{};
    ComputeSunPath(paris2030, expected);
    // Exact equality is fair here, since the same function is given the same request.
    EXPECT_EQ(testing::SundialModelProbe::SunPath(model_), expected);
    SunPathTable in2020 = expected;
    paris2030.date.year = 2020;
    ComputeSunPath(paris2030, in2020);
    // Shows that the table depends on the year; otherwise the match above would not prove that
    // 2030 was used.
    EXPECT_NE(testing::SundialModelProbe::SunPath(model_), in2020);
}

TEST_F(MainWindowTest, PreviewWithEmptyLatitudeReportsAndChangesNothing) {
    EnterParis(*form1_);
    form1_->Edit1->clear();
    // A value put in beforehand as a marker: if the refused preview wrote to the table, it would
    // no longer be 12.5 throughout.
    FillSunPath(12.5);
    form1_->Button3->click();
    EXPECT_EQ(reports_.texts, QStringList{"'' is not a valid floating point value."});
    EXPECT_EQ(reports_.captions, QStringList{ApplicationTitle()});
    EXPECT_TRUE(SunPathIsAll(12.5));
    EXPECT_FALSE(form2_->isVisible());
}

TEST_F(MainWindowTest, RightAfterStartUpPreviewReportsTheEmptyInput) {
    // No inputs are entered first, so the field is empty as the window starts, and the table must
    // keep its initial zeros.
    form1_->Button3->click();
    EXPECT_EQ(reports_.texts, QStringList{"'' is not a valid floating point value."});
    EXPECT_TRUE(SunPathIsAll(0.0));
}

TEST_F(MainWindowTest, AZoneTypedOutsideTheListIsReportedByTheComputation) {
    EnterParis(*form1_);
    // Sets the text without key presses, so completion plays no part and the text reaches the
    // computation as it is.
    form1_->ComboBox3->setEditText("UTC");
    FillSunPath(3.0);
    form1_->Button3->click();
    EXPECT_EQ(reports_.texts, QStringList{"Choose a time zone from the list."});
    EXPECT_TRUE(SunPathIsAll(3.0));
}

// The texts go into the controls and come back out as they were, each list
// with the entry its text names selected, or none.
TEST_F(MainWindowTest, ShowsAndReadsTheInputsAsTheControlsHoldThem) {
    // Includes texts that the computation would refuse, such as "-33,87": showing and reading pass
    // them on without checking or correcting them.
    const InputTexts typed{"-33,87", "South", "151.2", "east",   "58",
                           "1",      "Jan",   "2030",  "GMT+10", "Yes"};
    form1_->ShowInputs(typed);
    EXPECT_EQ(form1_->ReadInputs(), typed);
    EXPECT_EQ(form1_->Edit1->text(), "-33,87");
    EXPECT_EQ(SelectedIndex(*form1_->ComboBox6), 1);
    EXPECT_EQ(form1_->ComboBox6->currentIndex(), 1);
    EXPECT_EQ(form1_->ComboBox7->currentText(), "east");
    // Here the match respects case, so "east" selects nothing and keeps its spelling, whereas
    // typing "s" by key completes to "South".
    EXPECT_EQ(form1_->ComboBox7->currentIndex(), -1);
    EXPECT_EQ(form1_->ComboBox2->currentIndex(), -1);
    EXPECT_EQ(form1_->ComboBox3->currentText(), "GMT+10");
    // "GMT+10" also begins "GMT+10.5"; the text must stay the shorter one, and both ways of asking
    // for the selection must agree.
    EXPECT_EQ(SelectedIndex(*form1_->ComboBox3), form1_->ComboBox3->currentIndex());
    EXPECT_EQ(form1_->ComboBox4->currentIndex(), 1);
}

TEST_F(MainWindowTest, ExitEndsTheEventLoopWithCodeZero) {
    form1_->show();
    // The click waits in the queue until exec() runs. Made directly, it would come before there is
    // a loop to end, and exec() would then not return.
    QTimer::singleShot(0, form1_.get(), [this] { form1_->Button2->click(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(reports_.texts.isEmpty());
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheEventLoopWithCodeZero) {
    form1_->show();
    // Qt ends the loop when the last visible window closes, which works here because the preview
    // is not open.
    QTimer::singleShot(0, form1_.get(), [this] { form1_->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form1_->isVisible());
}

} // namespace
} // namespace horolux::testing
