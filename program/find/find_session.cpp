// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/find/find_session.h"

#include <utility>

#include "places/place_search.h"
#include "program/find/place_choice.h"

namespace horolux {

// Runs one dialog as a small state machine. QueryChanged only stores the text and marks a search
// as pending; DebounceElapsed does the search, rebuilds the rows and selects the first; Accept
// turns the current row into the choice that the Chosen functions read. Until a row is accepted,
// those return nullopt or an empty text. The gazetteer and the zones are held by reference.
FindPlaceSession::FindPlaceSession(const places::Gazetteer& gazetteer,
                                   const places::ZoneOffsetSource& zones,
                                   const places::CivilDate& dialDay, char decimalSeparator)
    : gazetteer_(gazetteer), zones_(zones), dialDay_(dialDay), decimalSeparator_(decimalSeparator) {
}

void FindPlaceSession::QueryChanged(std::string query) {
    query_ = std::move(query);
    searchPending_ = true;
}

bool FindPlaceSession::DebounceElapsed() {
    if (!searchPending_)
        return false;
    // Cleared so that a second call for the same text, from the timer or from Accept, returns
    // false without searching again.
    searchPending_ = false;
    places::PlaceSearchResult found =
        places::FindPlaces(gazetteer_, query_, find_place::ShownPlaces);
    places_ = std::move(found.places);
    matchCount_ = found.matchCount;
    // Rows are rebuilt in the order of places_, so one index serves both; FillOf relies on this.
    rows_.clear();
    rows_.reserve(places_.size());
    for (const places::Place& place : places_)
        rows_.push_back({find_place::NameText(place), place.region, place.country,
                         find_place::CoordinatesText(place, decimalSeparator_),
                         find_place::StandardTimeText(ZoneOf(place.timeZone))});
    // The biggest place is the current one, ready for Enter.
    SelectRow(rows_.empty() ? std::nullopt : std::optional<std::size_t>(0));
    return true;
}

void FindPlaceSession::SelectRow(std::optional<std::size_t> row) {
    // This check keeps currentRow_ either empty or inside places_, which is why FillOf can index
    // without testing.
    if (row && *row >= places_.size())
        row.reset();
    currentRow_ = row;
    // Told before choosing, not after: the zone boxes will be left alone.
    currentZoneNote_ = row ? FillOf(*row).zoneNote : std::string();
}

std::string FindPlaceSession::Status() const {
    return find_place::StatusText(currentZoneNote_, query_, searchPending_, matchCount_,
                                  places_.size());
}

bool FindPlaceSession::Accept() {
    // The result is ignored on purpose: false only says that nothing was pending, and an earlier
    // search may still have left a current row.
    DebounceElapsed();
    if (!currentRow_)
        return false;
    choice_ = FillOf(*currentRow_);
    return true;
}

void FindPlaceSession::Cancel() {
    // Dropping the pending search makes a timer that fires late do nothing.
    searchPending_ = false;
    choice_.reset();
}

std::optional<InputTexts> FindPlaceSession::ChosenInputs(const InputTexts& mainWindow) const {
    if (!choice_)
        return std::nullopt;
    return WithChosenPlace(mainWindow, *choice_);
}

std::string FindPlaceSession::ChosenZoneNote() const {
    return choice_ ? find_place::ZoneFieldNote(*choice_) : std::string();
}

std::optional<FoundPlace> FindPlaceSession::ChosenPlace() const {
    if (!choice_)
        return std::nullopt;
    return FoundPlaceOf(*choice_);
}

places::PlaceZone FindPlaceSession::ZoneOf(const std::string& zone) {
    // Places in one zone share a single computation. The name alone is enough as a key because
    // dialDay_ is const for the session.
    auto found = zoneCache_.find(zone);
    if (found == zoneCache_.end())
        found = zoneCache_.emplace(zone, places::PlaceZoneOn(zone, dialDay_, zones_)).first;
    return found->second;
}

places::PlaceFill FindPlaceSession::FillOf(std::size_t row) const {
    return places::FillInPlace(places_[row], dialDay_, decimalSeparator_, zones_);
}

} // namespace horolux
