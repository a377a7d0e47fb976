// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons answer the keyboard as buttons do on Windows: Enter (the main
// keyboard's and the keypad's) presses the button that has the focus, as
// Space does; Escape closes the preview.
#include <QPushButton>
#include <QSignalSpy>

#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

class KeyboardTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        EnterParis(*form1_);
        form1_->show();
        QApplication::setActiveWindow(form1_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form1_.get()));
    }
};

TEST_F(KeyboardTest, EnterPressesTheFocusedPreviewButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        FillSunPath(7.0);
        form1_->Button3->setFocus();
        bool opened = false;
        WhenPreviewShown([&] {
            opened = true;
            form2_->Button2->click();
        });
        QTest::keyClick(form1_->Button3, key);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(SunPathIsAll(7.0)) << "not computed";
        EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    }
}

TEST_F(KeyboardTest, EnterPressesTheFocusedCloseButtonOfThePreview) {
    bool closed = false;
    WhenPreviewShown([&] {
        form2_->Button2->setFocus();
        QTest::keyClick(form2_->Button2, Qt::Key_Return);
        closed = !form2_->isVisible();
        if (!closed)
            form2_->Button2->click(); // so that the test goes on
    });
    form1_->Button3->click();
    EXPECT_TRUE(closed);
}

// Escape closes the preview as its Close button does, wherever the focus is
// in it, and the main window takes the keyboard again.
TEST_F(KeyboardTest, EscapeClosesThePreviewLikeItsCloseButton) {
    for (QWidget* (*focus)(TForm2&) : {
             +[](TForm2& f) -> QWidget* { return f.Button1; },
             +[](TForm2& f) -> QWidget* { return f.Button2; },
             +[](TForm2& f) -> QWidget* { return &f; },
         }) {
        QSignalSpy closeClicks(form2_->Button2, &QPushButton::clicked);
        QSignalSpy printClicks(form2_->Button1, &QPushButton::clicked);
        bool shown = false, closed = false;
        QString focused;
        WhenPreviewShown([&] {
            shown = true;
            QWidget* target = focus(*form2_);
            target->setFocus();
            focused = target->objectName();
            QTest::keyClick(target, Qt::Key_Escape);
            closed = !form2_->isVisible();
            if (!closed)
                form2_->Button2->click(); // so that the test goes on
        });
        form1_->Button3->click();
        SCOPED_TRACE(focused.toStdString());
        EXPECT_TRUE(shown);
        EXPECT_TRUE(closed);
        EXPECT_EQ(closeClicks.count(), 1);
        EXPECT_EQ(printClicks.count(), 0);
        EXPECT_TRUE(reports_.texts.isEmpty()) << reports_.texts.join('\n').toStdString();
    }
    // Closed, it opens again as before.
    bool again = false;
    WhenPreviewShown([&] {
        again = true;
        QTest::keyClick(form2_.get(), Qt::Key_Escape);
    });
    form1_->Button3->click();
    EXPECT_TRUE(again);
    EXPECT_FALSE(form2_->isVisible());
}

TEST_F(KeyboardTest, EveryButtonOfBothWindowsTakesEnter) {
    form2_->show();
    for (QPushButton* button :
         {form1_->Button1, form1_->Button2, form1_->Button3, form2_->Button1, form2_->Button2}) {
        SCOPED_TRACE(button->objectName().toStdString() + " " + button->text().toStdString());
        // Only whether the button is pressed counts here, not what it does.
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        QSignalSpy clicks(button, &QPushButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        EXPECT_EQ(clicks.count(), 2);
    }
    form2_->hide();
}

} // namespace
} // namespace horolux::testing
