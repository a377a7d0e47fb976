// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/list_box.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "program/inputs/inputs.h"
#include "program/window/main_window_design.h"

namespace horolux {
namespace {

std::vector<std::string> Entries(const QComboBox& box) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(box.count()));
    for (int i = 0; i < box.count(); ++i)
        entries.push_back(box.itemText(i).toStdString());
    return entries;
}

// Completes what the user types as the program's rule says (CompleteTyping);
// this class only tells it what the keystroke did and shows the result.
class InlineCompletion : public QObject {
public:
    InlineCompletion(QComboBox& box) : QObject(&box), box_(box) {
        QLineEdit* edit = box.lineEdit();
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &InlineCompletion::Complete);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            lastKeyDeleted_ = key == Qt::Key_Backspace || key == Qt::Key_Delete;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Complete(const QString& typed) {
        QLineEdit* edit = box_.lineEdit();
        const int caret = edit->cursorPosition();
        const int selectionStart = edit->hasSelectedText() ? edit->selectionStart() : caret;
        const int selectionEnd = edit->hasSelectedText() ? edit->selectionEnd() : caret;
        const std::optional<Completion> completion =
            CompleteTyping(Entries(box_), {.text = typed.toStdString(),
                                           .length = static_cast<int>(typed.size()),
                                           .selectionStart = selectionStart,
                                           .selectionEnd = selectionEnd,
                                           .erased = lastKeyDeleted_});
        if (!completion)
            return;
        const QString text = box_.itemText(completion->entry);
        box_.setCurrentIndex(completion->entry);
        edit->setText(text);
        // Positions in a line edit are ints; its texts never outgrow them.
        edit->setSelection(static_cast<int>(text.size()),
                           static_cast<int>(typed.size() - text.size()));
    }

    QComboBox& box_;
    bool lastKeyDeleted_ = false;
};

// The boxes were designed for the system's drop-down button, 17 pixels wide;
// Qt's styles take a few more, which leaves the year box (49 wide) too narrow
// to show "2006" in full. This style keeps the application's look and only
// narrows the button.
class ListBoxStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect designed = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || !option)
            return designed;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        const int spare = std::max(0, arrow.width() - ButtonWidth);
        switch (part) {
        case SC_ComboBoxArrow:
            return designed.adjusted(spare, 0, 0, 0);
        case SC_ComboBoxEditField:
            return designed.adjusted(0, 0, spare, 0);
        default:
            return designed;
        }
    }

private:
    static constexpr int ButtonWidth = 15;
};

QStyle* TheListBoxStyle() {
    // Owned by the application object, made again should there be a new one.
    static QPointer<ListBoxStyle> style;
    if (!style) {
        style = new ListBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

void SetUpListBox(QComboBox& box, int visibleEntries) {
    box.setStyle(TheListBoxStyle());
    box.setEditable(true);
    box.lineEdit()->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setMaxVisibleItems(visibleEntries);
    box.setDuplicatesEnabled(true);
    // Qt's own completer keeps the typed letters' case ("north"), which would
    // leave the box without a selected entry; ours takes the entry's spelling.
    box.setCompleter(nullptr);
    new InlineCompletion(box);
}

int SelectedIndex(const QComboBox& box) {
    return SelectedEntry(Entries(box), box.currentText().toStdString());
}

void ShowText(QComboBox& box, const QString& text) {
    box.setCurrentIndex(box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box.setEditText(text);
}

} // namespace horolux
