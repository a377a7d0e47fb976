// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Find a place": a search field whose results follow the typing, biggest
// places first; choosing one works out what it fills into the main window
// for the dial's day. The dialog itself changes nothing outside: its owner
// reads Choice() once it has been accepted.
#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

#include "places/fill_in.h"
#include "places/gazetteer.h"
#include "program/find/find_place_texts.h"
#include "program/find/find_session.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;

namespace horolux {

class FindPlaceDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int DebounceMilliseconds = find_place::DebounceMilliseconds;
    static constexpr std::size_t ShownPlaces = find_place::ShownPlaces;

    // The gazetteer and the zones outlive the dialog. dialDay is the day the
    // main window's date boxes make (or today), for the zone and daylight
    // saving; decimalSeparator is the user's, for the coordinates.
    FindPlaceDialog(const places::Gazetteer& gazetteer, const places::ZoneOffsetSource& zones,
                    const places::CivilDate& dialDay, char decimalSeparator,
                    QWidget* parent = nullptr);
    ~FindPlaceDialog() override;

    const FindPlaceSession& Session() const { return session_; }
    // What the chosen place fills in; set when the dialog was accepted.
    const std::optional<places::PlaceFill>& Choice() const { return session_.Choice(); }

    // Runs a search the debounce still holds back, at once.
    void SearchNow();

    QLineEdit* SearchField() const { return search_; }
    QTreeWidget* Results() const { return results_; }
    QLabel* StatusLine() const { return status_; }

    // Chooses the current place (Enter, a double-click, OK); does nothing
    // while no place is listed.
    void accept() override;
    // Chooses nothing (Escape, Cancel, the close box).
    void reject() override;

private:
    void QueryChanged();
    void CurrentRowChanged();
    void ShowRows();
    void ShowState();

    FindPlaceSession session_;

    QLineEdit* search_;
    QTreeWidget* results_;
    QLabel* status_;
    QLabel* credit_;
    QDialogButtonBox* buttons_;
    QTimer* debounce_;
    bool listing_ = false; // the list is being filled from the session
};

} // namespace horolux
