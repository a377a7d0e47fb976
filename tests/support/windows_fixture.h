// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows' tests share: a recorder in place of the message box, the
// program's state and its two windows made as start-up makes them with a
// pinned date and zone, typing into controls, and acting while a modal window
// is up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "program/model/sundial_model.h"
#include "qt/Horolux_Unit1.h"
#include "qt/Horolux_Unit2.h"
#include "qt/connect_windows.h"
#include "qt/error_report.h"
#include "qt/platform.h"
#include "tests/support/sundial_model_probe.h"

namespace horolux::testing {

// Records every error report (caption, text) while it lives.
class ReportRecorder {
public:
    ReportRecorder() {
        SetErrorReporter([this](const QString& caption, const QString& text) {
            captions.append(caption);
            texts.append(text);
        });
    }
    ~ReportRecorder() { SetErrorReporter({}); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    QStringList captions;
    QStringList texts;
};

// Replaces the text of an edit field or a list box by typing, as a user would.
inline void Type(QWidget* control, const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        edit = qobject_cast<QComboBox*>(control)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Waits, processing events, until done() holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Waits until done() holds for as long as progress() keeps growing: a slow
// or loaded machine only takes longer, while a queue that stops moving fails
// after stallMilliseconds without a step forward.
inline bool WaitWhileProgressing(const std::function<bool()>& done,
                                 const std::function<long long()>& progress,
                                 int stallMilliseconds) {
    long long reached = progress();
    QDeadlineTimer deadline(stallMilliseconds);
    while (!done()) {
        const long long now = progress();
        if (now > reached) {
            reached = now;
            deadline.setRemainingTime(stallMilliseconds);
        } else if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Paris on 21 June 2006 typed into the main window, zone GMT+1, no DST: the
// program's usual example.
inline void EnterParis(TForm1& form) {
    form.Edit1->setText(QStringLiteral("48.867"));
    form.Edit2->setText(QStringLiteral("2.333"));
    form.Edit3->setText(QStringLiteral("0"));
    form.ComboBox6->setCurrentIndex(0);
    form.ComboBox7->setCurrentIndex(0);
    form.ComboBox1->setCurrentIndex(20);
    form.ComboBox5->setCurrentIndex(5);
    form.ComboBox2->setCurrentIndex(6);
    form.ComboBox3->setCurrentIndex(1);
    form.ComboBox4->setCurrentIndex(0);
}

// Runs action once the preview window is up (inside its modal loop), so a
// test can look at it and close it. Gives up after a few seconds.
inline void WhenPreviewShown(TForm2& preview, const std::function<void()>& action) {
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    auto poll = std::make_shared<std::function<void()>>();
    QPointer<TForm2> window(&preview);
    *poll = [action, deadline, poll, window] {
        if (window && window->isVisible() && QApplication::activeModalWidget() == window) {
            action();
            *poll = nullptr; // break the cycle
        } else if (deadline->hasExpired()) {
            ADD_FAILURE() << "the preview window did not open";
            if (window)
                window->hide();
            *poll = nullptr;
        } else {
            QTimer::singleShot(10, *poll);
        }
    };
    QTimer::singleShot(0, *poll);
}

// The program's state and its two windows as start-up makes them, on a
// pinned day and zone (21 June 2006, GMT+1 with daylight time in effect),
// with reports recorded.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTodayForTesting([] { return QDate(2006, 6, 21); });
        SetTimeZoneForTesting([] { return TimeZoneFacts{-60, true}; });
        form1_ = std::make_unique<TForm1>();
        form2_ = std::make_unique<TForm2>();
        ConnectWindows(model_, *form1_, *form2_);
    }
    void TearDown() override {
        form2_.reset();
        form1_.reset();
        SetTodayForTesting({});
        SetTimeZoneForTesting({});
    }

    // A value no computation produces, to see whether the table was written.
    void FillSunPath(double value) {
        SunPathTable table;
        table.fill(value);
        model_ = SundialModelProbe::WithTable(table);
    }
    bool SunPathIsAll(double value) const {
        for (double entry : testing::SundialModelProbe::SunPath(model_))
            if (entry != value)
                return false;
        return true;
    }

    void WhenPreviewShown(const std::function<void()>& action) {
        testing::WhenPreviewShown(*form2_, action);
    }

    // Opens the preview with its main-window button, presses the preview's
    // own Print there, and closes it again. True when the preview was still
    // open after printing.
    bool PrintFromPreview() {
        bool stillOpen = false;
        WhenPreviewShown([&] {
            form2_->Button1->click();
            QCoreApplication::processEvents();
            stillOpen = form2_->isVisible();
            form2_->Button2->click();
        });
        form1_->Button3->click();
        return stillOpen;
    }

    ReportRecorder reports_;
    SundialModel model_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
};

} // namespace horolux::testing
