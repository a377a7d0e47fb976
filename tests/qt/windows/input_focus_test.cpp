// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// After a refused input's message is closed, the control it is about has the
// focus with its whole text selected, so that typing replaces it.
#include <QMessageBox>
#include <QPushButton>

#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

// Starts each test with the main window shown and active. A widget's hasFocus() is true only
// inside the active window, so without this the focus checks would fail however the program
// behaved.
class InputFocusTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        form1_->show();
        QApplication::setActiveWindow(form1_.get());
        // A fatal failure here keeps the test body from running, so no case is judged in a window
        // without the keyboard.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
    }
};

// Gives the line edit that holds the control's text: the control itself, or the one inside an
// editable list. The control must be one of these two, since the second cast is used unchecked.
QLineEdit* EditOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    return qobject_cast<QComboBox*>(control)->lineEdit();
}

struct FocusCase {
    // Shown in the trace of a failure, to tell which case of the loop it came from.
    const char* name;
    // A function instead of a pointer, because the table is built before any form exists; it is
    // called on each test's own form.
    QWidget* (*control)(TForm1&);
    // Serves twice: as the text to type, and as the text that must still be there, selected, after
    // the refusal.
    const char* typed;
    const char* message;
};

// One case for every input the computation reads, and for each kind of
// refusal: conversion errors, missing selections, ranges, list texts, dates.
const FocusCase Cases[] = {
    {"latitude with a minus sign", [](TForm1& f) -> QWidget* { return f.Edit1; }, "-33.87",
     "Type the latitude without a minus sign and choose South from the list."},
    {"latitude hemisphere", [](TForm1& f) -> QWidget* { return f.ComboBox6; }, "Nord",
     "Choose North or South from the list."},
    {"empty longitude", [](TForm1& f) -> QWidget* { return f.Edit2; }, "",
     "'' is not a valid floating point value."},
    {"longitude 181", [](TForm1& f) -> QWidget* { return f.Edit2; }, "181",
     "The longitude must be between 0 and 180 degrees."},
    {"longitude hemisphere", [](TForm1& f) -> QWidget* { return f.ComboBox7; }, "Ost",
     "Choose East or West from the list."},
    {"elevation", [](TForm1& f) -> QWidget* { return f.Edit3; }, "high",
     "'high' is not a valid floating point value."},
    {"elevation 1e30", [](TForm1& f) -> QWidget* { return f.Edit3; }, "1e30",
     "The elevation must be between -500 and 9000 meters."},
    {"day 32", [](TForm1& f) -> QWidget* { return f.ComboBox1; }, "32",
     "The day must be a whole number from 1 to 31."},
    {"31 June", [](TForm1& f) -> QWidget* { return f.ComboBox1; }, "31", "Jun 2006 has 30 days."},
    {"month", [](TForm1& f) -> QWidget* { return f.ComboBox5; }, "Juni",
     "Choose a month from the list."},
    {"year with a fraction", [](TForm1& f) -> QWidget* { return f.ComboBox2; }, "2006.5",
     "The year must be a whole number from 1 to 9999."},
    {"year with a comma", [](TForm1& f) -> QWidget* { return f.ComboBox2; }, "2006,0",
     "'2006,0' is not a valid floating point value. Use '.' as the decimal separator."},
    {"zone", [](TForm1& f) -> QWidget* { return f.ComboBox3; }, "UTC",
     "Choose a time zone from the list."},
    {"a year millions of years away", [](TForm1& f) -> QWidget* { return f.ComboBox2; }, "1e7",
     "The year must be a whole number from 1 to 9999."},
    {"daylight saving", [](TForm1& f) -> QWidget* { return f.ComboBox4; }, "maybe",
     "Choose Yes or No from the list."},
    {"sheet", [](TForm1& f) -> QWidget* { return f.ComboBox8; }, "Year",
     "Choose This day or Whole year from the list."},
};

// Waits for the focus, which may arrive only after further events have run, then checks the text
// and its selection. The text is compared first, so that a changed text is not mistaken for a
// wrong selection.
void ExpectFocusedWithTextSelected(QWidget* control, const QString& text) {
    EXPECT_TRUE(WaitFor([&] { return control->hasFocus(); }))
        << "the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    QLineEdit* edit = EditOf(control);
    EXPECT_EQ(edit->text(), text) << "the text changed";
    EXPECT_EQ(edit->selectedText(), text);
    // QLineEdit gives -1 when nothing is selected, which is the only possible result for the empty
    // longitude; any other text must be selected from position 0.
    EXPECT_EQ(edit->selectionStart(), text.isEmpty() ? -1 : 0);
}

TEST_F(InputFocusTest, AfterPreviewTheRefusedInputHasTheFocusAndItsTextSelected) {
    for (const FocusCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // The inputs are filled in anew for each case, so that the text refused in the case before
        // does not cause this one's message.
        EnterParis(*form1_);
        QWidget* control = c.control(*form1_);
        Type(control, QString::fromUtf8(c.typed));
        // Lists complete what is typed, so the typed text must be one that ends up matching no
        // entry or exactly one: "Juni" passes through "Jun" but stays as typed.
        ASSERT_EQ(EditOf(control)->text(), QString::fromUtf8(c.typed)) << "completed";
        // Cleared for each case, so that the comparison below also proves that exactly one message
        // was reported.
        reports_.texts.clear();
        // Pressed from the keyboard, so that the focus is on the button.
        form1_->Button3->setFocus();
        QTest::keyClick(form1_->Button3, Qt::Key_Space);
        EXPECT_EQ(reports_.texts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_FALSE(form2_->isVisible());
        ExpectFocusedWithTextSelected(control, QString::fromUtf8(c.typed));
    }
}

// With the real message box, closed as the user closes it: the focus comes
// back to the main window and goes to the input.
TEST_F(InputFocusTest, TheRealMessageBoxGivesTheFocusBackToTheInput) {
    // Without a reporter of the test's own, the error goes to a message box, which the timer below
    // has to answer.
    SetErrorReporter({});
    EnterParis(*form1_);
    form1_->Edit1->setText(QStringLiteral("91"));
    form1_->Button3->setFocus();
    QString shown;
    QTimer answer;
    // The key press on the button does not return while the box is open, so the box is answered
    // from a timer that runs in the box's own event loop. Ticks before the box appears do nothing,
    // and the next one tries again.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    // Must run before the key press, which would otherwise wait for an answer that never comes.
    answer.start(10);
    QTest::keyClick(form1_->Button3, Qt::Key_Return);
    answer.stop();
    // If no box appeared, the text is still empty and this fails.
    EXPECT_EQ(shown, QStringLiteral("The latitude must be between 0 and 90 degrees."));
    ExpectFocusedWithTextSelected(form1_->Edit1, QStringLiteral("91"));
}

} // namespace
} // namespace horolux::testing
