// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One "Find a place" dialog as the user works it, on every system: the query
// and its search after a pause in the typing, the rows found, the line under
// them, whether OK can be pressed, and what the chosen place writes into the
// main window. A front end's dialog only shows this: it forwards the typing,
// the current row, OK and Cancel, and runs the pause's timer, so that the
// rules are written (and tested) once, without a display or a clock.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "places/fill_in.h"
#include "places/gazetteer.h"
#include "program/find/find_place_texts.h"
#include "program/find/place_choice.h"
#include "program/inputs/inputs.h"

namespace horolux {

class FindPlaceSession {
public:
    // A listed place's texts, one a column of find_place::Columns.
    using RowTexts = std::array<std::string, find_place::Columns.size()>;

    // The gazetteer and the zones outlive the session. dialDay is the day the
    // main window's date inputs make (or today), for the zone and daylight
    // saving; decimalSeparator is the user's, for the coordinates.
    FindPlaceSession(const places::Gazetteer& gazetteer, const places::ZoneOffsetSource& zones,
                     const places::CivilDate& dialDay, char decimalSeparator);

    // The user changed the search text. Its search waits for a pause in the
    // typing: the front end (re)starts its timer of
    // find_place::DebounceMilliseconds and calls DebounceElapsed when it
    // runs out. The line under the list is cleared meanwhile.
    void QueryChanged(std::string query);
    // Whether a search waits for the pause (the front end's timer runs).
    bool SearchPending() const { return searchPending_; }
    // The pause is over: searches what it held back. True when it searched:
    // the rows are new and the biggest place is the current one.
    bool DebounceElapsed();

    const std::vector<RowTexts>& Rows() const { return rows_; }
    std::optional<std::size_t> CurrentRow() const { return currentRow_; }
    // Another row became current (the arrows, a click); none for nullopt or
    // a row the list does not have.
    void SelectRow(std::optional<std::size_t> row);

    // The line under the list: the current place's zone note, else what the
    // search found; empty while the typing has not been searched.
    std::string Status() const;
    // OK chooses the current row, so it can be pressed only while one is.
    bool OkEnabled() const { return currentRow_.has_value(); }

    // Enter, OK or a double-click: first searches what the pause still holds
    // back, so that Enter right after typing chooses what was typed, then
    // chooses the current row. False, and the dialog stays, when no row is
    // current.
    bool Accept();
    // Escape, Cancel or the close box: nothing is chosen.
    void Cancel();

    // What the chosen place fills in; set once a row was accepted.
    const std::optional<places::PlaceFill>& Choice() const { return choice_; }
    // The main window's inputs with the chosen place written in (latitude,
    // longitude, hemispheres, and the zone and daylight saving when the list
    // has them, else those two empty: WithChosenPlace); nullopt when nothing
    // was chosen.
    std::optional<InputTexts> ChosenInputs(const InputTexts& mainWindow) const;
    // What the main window shows beside its zone field after the choice
    // (find_place::ZoneFieldNote); empty when nothing was chosen or the zone
    // was filled in.
    std::string ChosenZoneNote() const;
    // The chosen place, for the sheet to name (SundialModel::SetFoundPlace);
    // nullopt when nothing was chosen.
    std::optional<FoundPlace> ChosenPlace() const;

private:
    places::PlaceZone ZoneOf(const std::string& zone);
    places::PlaceFill FillOf(std::size_t row) const;

    const places::Gazetteer& gazetteer_;
    const places::ZoneOffsetSource& zones_;
    const places::CivilDate dialDay_;
    const char decimalSeparator_;

    std::string query_;
    bool searchPending_ = false;
    std::vector<places::Place> places_; // by row
    std::vector<RowTexts> rows_;
    std::size_t matchCount_ = 0;
    std::optional<std::size_t> currentRow_;
    std::string currentZoneNote_;
    // The zones seen in this dialog: the day does not change while it is up.
    std::map<std::string, places::PlaceZone> zoneCache_;
    std::optional<places::PlaceFill> choice_;
};

} // namespace horolux
