// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile texts typed (or pasted) into every edit field and list of the real
// main window, then Preview and Print. Each ends with one clear message; the texts stay exactly as
// typed; and the event loop keeps turning throughout. The message box itself must cope with what
// the messages quote: a megabyte, or text that looks like HTML.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "tests/support/print_dialog_counter.h"
#include "tests/support/print_queue.h"

namespace horolux::testing {
namespace {

struct HostileText {
    const char* name;
    QString text;
    bool pasted; // what no keyboard types (control characters), or too long to type
};

QString Megabyte() {
    QString text;
    const QString piece = QStringLiteral("48.867 North x0x0 ");
    constexpr qsizetype Size = qsizetype{1024} * 1024;
    while (text.size() < Size)
        text += piece;
    text.truncate(Size);
    return text;
}

std::vector<HostileText> HostileTexts() {
    return {
        {"empty", QString(), false},
        {"blanks", QStringLiteral("    "), false},
        {"ten thousand digits", QString(10000, QLatin1Char('9')), true},
        {"1e400", QStringLiteral("1e400"), false},
        {"NaN", QStringLiteral("NaN"), false},
        {"inf", QStringLiteral("inf"), false},
        {"0x1p3", QStringLiteral("0x1p3"), false},
        {"control characters", QStringLiteral("4\t8\x01.8\x1b[2J6\x7f\r\n7") + QChar(0), true},
        {"right to left", QString::fromUtf8("\u202e48.867 \u05e9\u05dc\u05d5\u05dd \u0664\u0668"),
         true},
        {"combining", QString::fromUtf8("4\u03018.8\u0308\u03086\u03237"), false},
        {"HTML", QStringLiteral("<b>48.867</b>"), false},
        {"one megabyte", Megabyte(), true},
    };
}

// Puts text into an edit field or a list box as the user does: typed key by
// key, or pasted over what was there.
void Enter(QWidget* control, const HostileText& hostile) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        edit = qobject_cast<QComboBox*>(control)->lineEdit();
    if (!hostile.pasted) {
        Type(control, QString());
        // QTest types ASCII only; other characters come as an input method
        // delivers them, a key event that carries the character.
        for (const QChar character : hostile.text) {
            if (character.unicode() < 0x80)
                QTest::keyClick(edit, static_cast<char>(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
        return;
    }
    QGuiApplication::clipboard()->setText(hostile.text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QString TextOf(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return qobject_cast<const QComboBox*>(control)->currentText();
}

// What the computation makes of a hostile text in each kind of input.
enum class Outcome {
    NotANumber,    // a number field: the conversion error quoting the text
    NoZone,        // the zone list: no entry chosen
    NoMonth,       // the month list: no entry chosen
    NotNorthSouth, // the other lists: a text that is none of their entries
    NotEastWest,
    NotYesNo,
};

struct Field {
    const char* name;
    QWidget* control;
    Outcome outcome;
};

std::vector<Field> Fields(TForm1& form) {
    return {
        {"Edit1", form.Edit1, Outcome::NotANumber},
        {"Edit2", form.Edit2, Outcome::NotANumber},
        {"Edit3", form.Edit3, Outcome::NotANumber},
        {"ComboBox1", form.ComboBox1, Outcome::NotANumber},
        {"ComboBox2", form.ComboBox2, Outcome::NotANumber},
        {"ComboBox3", form.ComboBox3, Outcome::NoZone},
        {"ComboBox4", form.ComboBox4, Outcome::NotYesNo},
        {"ComboBox5", form.ComboBox5, Outcome::NoMonth},
        {"ComboBox6", form.ComboBox6, Outcome::NotNorthSouth},
        {"ComboBox7", form.ComboBox7, Outcome::NotEastWest},
    };
}

// What a message quotes of a text: at most its first 40 characters (not
// UTF-16 units), then "…" when there was more.
QString Quoted(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= 40)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), 40) +
           QChar(0x2026);
}

// The one message the actions give.
QString ExpectedMessage(Outcome outcome, const QString& text) {
    switch (outcome) {
    case Outcome::NotANumber:
        // Digits beyond the range of a double are a number, but too large.
        if (text == "1e400" || text == QString(10000, QLatin1Char('9')))
            return QStringLiteral("Floating point overflow.");
        // A NUL cannot travel in the message: it shows as U+FFFD.
        return "'" + Quoted(QString(text).replace(QChar(0), QChar(QChar::ReplacementCharacter))) +
               "' is not a valid floating point value.";
    case Outcome::NoZone:
        return QStringLiteral("Choose a time zone from the list.");
    case Outcome::NoMonth:
        return QStringLiteral("Choose a month from the list.");
    case Outcome::NotNorthSouth:
        return QStringLiteral("Choose North or South from the list.");
    case Outcome::NotEastWest:
        return QStringLiteral("Choose East or West from the list.");
    case Outcome::NotYesNo:
        return QStringLiteral("Choose Yes or No from the list.");
    }
    return QString();
}

QStringList InputTexts(TForm1& form) {
    QStringList texts;
    for (const Field& field : Fields(form))
        texts << TextOf(field.control);
    return texts;
}

// Counts the turns of the event loop: a timer that fires every 10 ms.
class LoopTurns {
public:
    LoopTurns() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++turns; });
        timer_.start(10);
    }
    // True once the timer has fired again: the loop is still turning.
    bool TurnsOn() const {
        const int before = turns;
        return WaitFor([&] { return turns > before; });
    }
    int turns = 0;

private:
    QTimer timer_;
};

class BadInputTest : public PrintQueueTest {
protected:
    // Presses Preview. True when the preview window opened; it is closed
    // again once it has painted. The loop must turn while it is open.
    bool PressPreview() {
        bool opened = false;
        PaintCounter paints(form2_.get());
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (opened || !form2_->isVisible() || QApplication::activeModalWidget() != form2_.get())
                return;
            opened = true;
            EXPECT_TRUE(WaitFor([&] { return paints.paints > 0; })) << "no paint";
            EXPECT_TRUE(turns_.TurnsOn()) << "the loop stopped with the preview open";
            form2_->Button2->click();
        });
        closer.start(10);
        form1_->Button3->click();
        return opened;
    }

    // Presses Print with a refused input, which is said before any print
    // dialog opens; gives the jobs sent meanwhile.
    QStringList PressPrint() {
        const QSet<QString> before = Files(spool_, "d*");
        PrintDialogCounter dialogs(*form1_, /*accept=*/true);
        form1_->Button1->click();
        EXPECT_EQ(dialogs.shown, 0) << "the print dialog opened before the refusal";
        return (Files(spool_, "d*") - before).values();
    }

    LoopTurns turns_;
};

TEST_F(BadInputTest, EveryFieldTakesEveryHostileTextAndActionsSayWhy) {
    form1_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1_.get()));
    for (const Field& field : Fields(*form1_)) {
        for (const HostileText& hostile : HostileTexts()) {
            SCOPED_TRACE(std::string(field.name) + " <- " + hostile.name);
            EnterParis(*form1_);
            Enter(field.control, hostile);
            ASSERT_EQ(TextOf(field.control), hostile.text) << "not as typed";
            const QStringList typed = InputTexts(*form1_);
            const QString expected = ExpectedMessage(field.outcome, hostile.text);
            reports_.texts.clear();

            FillSunPath(7.0);
            EXPECT_FALSE(PressPreview());
            ASSERT_EQ(reports_.texts.size(), 1);
            EXPECT_TRUE(reports_.texts.front() == expected)
                << reports_.texts.front().left(200).toStdString();
            EXPECT_TRUE(SunPathIsAll(7.0));

            reports_.texts.clear();
            FillSunPath(7.0);
            const QStringList jobs = PressPrint();
            EXPECT_EQ(reports_.texts, QStringList{expected});
            EXPECT_TRUE(jobs.isEmpty()) << "printed despite the error";
            EXPECT_TRUE(SunPathIsAll(7.0));

            EXPECT_EQ(InputTexts(*form1_), typed) << "an action changed the inputs";
            EXPECT_TRUE(turns_.TurnsOn()) << "the event loop stopped";
        }
    }
}

// With the real message box: what the message quotes is shown as plain text
// (never as HTML, which would load the files an <img> tag names), and a
// megabyte of it is quoted by its beginning, so the box comes up at once and
// fits on the screen.
TEST_F(BadInputTest, TheMessageBoxShowsHostileTextsAsPlainTextAndShortensAMegabyte) {
    const QString megabyte = Megabyte();
    const HostileText cases[] = {
        {"HTML", QStringLiteral("<img src=\"nothing-here.png\"><b>48.867</b>"), false},
        {"one megabyte", megabyte, true},
    };
    SetErrorReporter({}); // the real box in place of the fixture's recorder
    for (const HostileText& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        EnterParis(*form1_);
        Enter(form1_->Edit1, hostile);
        const QString message =
            "'" + Quoted(hostile.text) + "' is not a valid floating point value.";
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        int boxes = 0, boxWidth = 0, screenWidth = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++boxes;
            shown = box->text();
            format = box->textFormat();
            boxWidth = box->frameGeometry().width();
            screenWidth = box->screen()->availableGeometry().width();
            EXPECT_TRUE(turns_.TurnsOn()) << "the loop stopped with the box open";
            box->button(QMessageBox::Ok)->click();
        });
        answer.start(10);
        form1_->Button3->click();
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, message);
        // Both ends of the sentence stay on the screen.
        EXPECT_GT(boxWidth, 0);
        EXPECT_LE(boxWidth, screenWidth);
        EXPECT_EQ(form1_->Edit1->text(), hostile.text);
    }
}

} // namespace
} // namespace horolux::testing
