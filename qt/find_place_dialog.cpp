// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/find_place_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <limits>

#include "program/find/find_place_texts.h"

namespace horolux {
namespace {

// The values are positions: they must follow the order of find_place::Columns, which fills the
// headers, and of the cells in a session row, which ShowRows appends as they come. A column moved
// in one place has to move in all three.
enum Column { NameColumn, RegionColumn, CountryColumn, CoordinatesColumn, OffsetColumn };

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The search field's keys: Up, Down, Page Up and Page Down move through the
// list, so that the keyboard never has to leave the field, and Enter chooses
// even while the list still waits for the debounce (the OK button is off
// then, and the dialog would pass Enter to it).
class SearchFieldKeys : public QObject {
public:
    // The field is the parent, so Qt deletes this filter together with it and nobody needs to keep
    // a pointer.
    SearchFieldKeys(QLineEdit* field, QTreeWidget* list, QDialog* dialog)
        : QObject(field), list_(list), dialog_(dialog) {
        field->installEventFilter(this);
    }

protected:
    // Returning true ends the key press here and the field never sees it; all else goes on to the
    // field as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Delivered at once to the list, which moves its current row; that change reaches the
            // session through CurrentRowChanged.
            QCoreApplication::sendEvent(list_, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The keypad's Enter carries KeypadModifier, so that bit is masked out. With Ctrl,
            // Shift or Alt held the key is left to the field.
            if (key->modifiers() & ~Qt::KeypadModifier)
                return QObject::eventFilter(watched, event);
            // accept is virtual, so this runs FindPlaceDialog::accept, which searches the typed
            // text before it chooses.
            dialog_->accept();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QTreeWidget* list_;
    QDialog* dialog_;
};

} // namespace

FindPlaceDialog::FindPlaceDialog(const places::Gazetteer& gazetteer,
                                 const places::ZoneOffsetSource& zones,
                                 const places::CivilDate& dialDay, char decimalSeparator,
                                 QWidget* parent)
    : QDialog(parent), session_(gazetteer, zones, dialDay, decimalSeparator),
      search_(new QLineEdit(this)), results_(new QTreeWidget(this)), status_(new QLabel(this)),
      credit_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      debounce_(new QTimer(this)) {
    setWindowTitle(FromUtf8(find_place::Title));

    auto* prompt = new QLabel(FromUtf8(find_place::Prompt), this);
    prompt->setBuddy(search_);
    search_->setPlaceholderText(FromUtf8(find_place::Placeholder));
    search_->setClearButtonEnabled(true);
    // A pasted text is searched whole, as with the main window's fields.
    search_->setMaxLength(std::numeric_limits<int>::max());

    results_->setColumnCount(static_cast<int>(find_place::Columns.size()));
    QStringList headers;
    for (const std::string_view column : find_place::Columns)
        headers.append(FromUtf8(column));
    results_->setHeaderLabels(headers);
    results_->setRootIsDecorated(false);
    // Lets the view measure one row instead of each, which holds only while the rows are equally
    // high.
    results_->setUniformRowHeights(true);
    results_->setAllColumnsShowFocus(true);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->header()->setStretchLastSection(false);
    results_->header()->setSectionResizeMode(QHeaderView::Interactive);
    results_->setColumnWidth(NameColumn, 160);
    results_->setColumnWidth(RegionColumn, 160);
    results_->setColumnWidth(CountryColumn, 170);
    results_->setColumnWidth(CoordinatesColumn, 150);
    results_->setColumnWidth(OffsetColumn, 90);
    // Tab skips the list; the arrow and page keys still reach it from the field through
    // SearchFieldKeys.
    results_->setFocusPolicy(Qt::ClickFocus);
    new SearchFieldKeys(search_, results_, this);

    credit_->setText(FromUtf8(find_place::CreditMarkup));
    credit_->setTextFormat(Qt::RichText);
    credit_->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(search_);
    layout->addWidget(results_, 1);
    layout->addWidget(status_);
    layout->addWidget(credit_);
    layout->addWidget(buttons_);
    buttons_->button(QDialogButtonBox::Ok)->setText(FromUtf8(find_place::OkCaption));
    buttons_->button(QDialogButtonBox::Cancel)->setText(FromUtf8(find_place::CancelCaption));
    resize(780, 420);

    // Each start() begins the wait again, so a search runs only once the text has been unchanged
    // for DebounceMilliseconds.
    debounce_->setSingleShot(true);
    debounce_->setInterval(DebounceMilliseconds);
    connect(search_, &QLineEdit::textChanged, this, &FindPlaceDialog::QueryChanged);
    connect(debounce_, &QTimer::timeout, this, &FindPlaceDialog::SearchNow);
    connect(results_, &QTreeWidget::itemDoubleClicked, this, &FindPlaceDialog::accept);
    connect(results_, &QTreeWidget::currentItemChanged, this, &FindPlaceDialog::CurrentRowChanged);
    connect(buttons_, &QDialogButtonBox::accepted, this, &FindPlaceDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &FindPlaceDialog::reject);

    search_->setFocus();
    // Sets the OK button and the status line for the empty query, before any signal has done so.
    ShowState();
}

FindPlaceDialog::~FindPlaceDialog() = default;

// The session learns of the new text at once, so OK and the status change with each keystroke; the
// rows wait for the timer.
void FindPlaceDialog::QueryChanged() {
    session_.QueryChanged(search_->text().toStdString());
    debounce_->start();
    ShowState();
}

// Runs from the timer and from accept. Stopping the timer keeps a search made early from being
// repeated by a late timeout. The rows are rebuilt only when the session says so.
void FindPlaceDialog::SearchNow() {
    debounce_->stop();
    if (session_.DebounceElapsed())
        ShowRows();
    ShowState();
}

void FindPlaceDialog::CurrentRowChanged() {
    if (listing_)
        return;
    // Row 0 is a valid choice, so -1 stands for no current item and becomes nullopt.
    const int row =
        results_->currentItem() ? results_->indexOfTopLevelItem(results_->currentItem()) : -1;
    session_.SelectRow(row >= 0 ? std::optional<std::size_t>(row) : std::nullopt);
    ShowState();
}

void FindPlaceDialog::ShowRows() {
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(session_.Rows().size()));
    for (const FindPlaceSession::RowTexts& texts : session_.Rows()) {
        QStringList cells;
        for (const std::string& text : texts)
            cells.append(FromUtf8(text));
        // Made without a parent; addTopLevelItems hands the items to the list, which deletes them
        // at its next clear().
        rows.append(new QTreeWidgetItem(cells));
    }
    // The list's own changes of its current row while it is refilled are not
    // the user's: the session's current row is shown at the end.
    listing_ = true;
    // Deletes the old items and may signal a change of the current row, which would overwrite the
    // session's choice if listing_ were not set.
    results_->clear();
    results_->addTopLevelItems(rows);
    if (const std::optional<std::size_t> current = session_.CurrentRow())
        results_->setCurrentItem(rows[static_cast<qsizetype>(*current)]);
    listing_ = false;
}

// Must follow every change of the session, since the widgets don't watch it themselves.
void FindPlaceDialog::ShowState() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(session_.OkEnabled());
    status_->setText(FromUtf8(session_.Status()));
}

// Enter can come before the debounce ends, so the pending search runs first and the session
// decides on the current text. If it declines, the dialog stays open.
void FindPlaceDialog::accept() {
    SearchNow();
    if (session_.Accept())
        QDialog::accept();
}

// Cancel, Escape and the title bar's close all come here. The timer stops first, so no search
// reaches the session after it is cancelled.
void FindPlaceDialog::reject() {
    debounce_->stop();
    session_.Cancel();
    QDialog::reject();
}

} // namespace horolux
