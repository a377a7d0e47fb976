// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/find_place_dialog.h"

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

#include "places/place_search.h"
#include "program/find_place_texts.h"

namespace horolux {
namespace {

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
    SearchFieldKeys(QLineEdit* field, QTreeWidget* list, QDialog* dialog)
        : QObject(field), list_(list), dialog_(dialog) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(list_, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (key->modifiers() & ~Qt::KeypadModifier)
                return QObject::eventFilter(watched, event);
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
    : QDialog(parent), gazetteer_(gazetteer), zones_(zones), dialDay_(dialDay),
      decimalSeparator_(decimalSeparator), search_(new QLineEdit(this)),
      results_(new QTreeWidget(this)), status_(new QLabel(this)), credit_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      debounce_(new QTimer(this)) {
    setWindowTitle(FromUtf8(find_place::Title));

    auto* prompt = new QLabel(FromUtf8(find_place::Prompt), this);
    prompt->setBuddy(search_);
    search_->setPlaceholderText(FromUtf8(find_place::Placeholder));
    search_->setClearButtonEnabled(true);
    // A pasted text is searched whole, as with the main window's fields.
    search_->setMaxLength(std::numeric_limits<int>::max());

    results_->setColumnCount(5);
    QStringList headers;
    for (const std::string_view column : find_place::Columns)
        headers.append(FromUtf8(column));
    results_->setHeaderLabels(headers);
    results_->setRootIsDecorated(false);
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
    resize(780, 420);

    debounce_->setSingleShot(true);
    debounce_->setInterval(DebounceMilliseconds);
    connect(search_, &QLineEdit::textChanged, debounce_, qOverload<>(&QTimer::start));
    connect(debounce_, &QTimer::timeout, this, &FindPlaceDialog::ShowResults);
    connect(results_, &QTreeWidget::itemDoubleClicked, this, &FindPlaceDialog::accept);
    connect(results_, &QTreeWidget::currentItemChanged, this, &FindPlaceDialog::ShowStatus);
    connect(buttons_, &QDialogButtonBox::accepted, this, &FindPlaceDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &FindPlaceDialog::reject);

    search_->setFocus();
    ShowStatus();
}

FindPlaceDialog::~FindPlaceDialog() = default;

void FindPlaceDialog::SearchNow() {
    if (debounce_->isActive()) {
        debounce_->stop();
        ShowResults();
    }
}

places::PlaceZone FindPlaceDialog::ZoneOf(const std::string& zone) {
    auto found = zoneCache_.find(zone);
    if (found == zoneCache_.end())
        found = zoneCache_.emplace(zone, places::PlaceZoneOn(zone, dialDay_, zones_)).first;
    return found->second;
}

QString FindPlaceDialog::CoordinatesText(const places::Place& place) const {
    return FromUtf8(find_place::CoordinatesText(place, decimalSeparator_));
}

void FindPlaceDialog::ShowResults() {
    const places::PlaceSearchResult found =
        places::FindPlaces(gazetteer_, search_->text().toStdString(), ShownPlaces);
    places_ = found.places;
    matchCount_ = found.matchCount;

    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(places_.size()));
    for (const places::Place& place : places_) {
        const QString offset = FromUtf8(find_place::StandardTimeText(ZoneOf(place.timeZone)));
        rows.append(new QTreeWidgetItem(QStringList{FromUtf8(place.name), FromUtf8(place.region),
                                                    FromUtf8(place.country), CoordinatesText(place),
                                                    offset}));
    }
    results_->clear();
    results_->addTopLevelItems(rows);
    if (!rows.isEmpty())
        results_->setCurrentItem(rows.front());
    ShowStatus();
}

void FindPlaceDialog::ShowStatus() {
    const int row =
        results_->currentItem() ? results_->indexOfTopLevelItem(results_->currentItem()) : -1;
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(row >= 0);
    std::string zoneNote;
    if (row >= 0)
        zoneNote = places::FillInPlace(places_[static_cast<std::size_t>(row)], dialDay_,
                                       decimalSeparator_, zones_)
                       .zoneNote;
    status_->setText(
        FromUtf8(find_place::StatusText(zoneNote, search_->text().toStdString(),
                                        debounce_->isActive(), matchCount_, places_.size())));
}

void FindPlaceDialog::accept() {
    SearchNow();
    const int row =
        results_->currentItem() ? results_->indexOfTopLevelItem(results_->currentItem()) : -1;
    if (row < 0)
        return;
    choice_ = places::FillInPlace(places_[static_cast<std::size_t>(row)], dialDay_,
                                  decimalSeparator_, zones_);
    QDialog::accept();
}

} // namespace horolux
