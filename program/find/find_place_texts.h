// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Find a place" dialog says, on every system: its title, prompt,
// columns and credit, what a listed place shows, and the line under the list.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "places/fill_in.h"
#include "places/place.h"

namespace horolux::find_place {

inline constexpr std::string_view Title = "Find a place";
inline constexpr std::string_view Prompt = "&Name of the place:";
inline constexpr std::string_view Placeholder = "for example Paris, Sao Paulo or New York";
inline constexpr std::array<std::string_view, 5> Columns = {"Place", "Region", "Country",
                                                            "Coordinates", "Standard time"};
inline constexpr std::string_view OkCaption = "OK";
inline constexpr std::string_view CancelCaption = "Cancel";
// What a search for a place by name says when nothing matches: under the
// dialog's list, and in the command line's refusal.
inline constexpr std::string_view NoPlaceFound = "No place found";

// Under the list while the places are on their way (the browser fetches its
// table on the first search; the desktops carry theirs).
inline constexpr std::string_view FetchingPlaces = "Fetching the places\xE2\x80\xA6";
// When they cannot be had; the reason follows.
inline constexpr std::string_view PlacesNotFetched = "The places could not be fetched: ";
// When they cannot be had for want of a network, before they were ever
// fetched: the browser keeps them for offline use once they came.
inline constexpr std::string_view PlacesNeedNetwork =
    "Find needs one visit online to fetch the places; from then on it works offline.";

// The GeoNames credit their licence asks for, with its two links in the
// markup both Qt's labels and Windows' link controls read.
inline constexpr std::string_view CreditMarkup =
    "Places from <a href=\"https://www.geonames.org/\">GeoNames</a>, licensed under "
    "<a href=\"https://creativecommons.org/licenses/by/4.0/\">CC BY 4.0</a>.";

// The search waits this long after the last keystroke, so that fast typing
// asks the gazetteer once rather than for every letter.
inline constexpr int DebounceMilliseconds = 120;
// More would not help anyone: a longer name narrows the list.
inline constexpr std::size_t ShownPlaces = 100;

// A place's name in the list, with the other name the query found it by:
// "Mumbai (Bombay)", so that nobody wonders why it is listed.
std::string NameText(const places::Place& place);

// A place's coordinates in one cell: "48.8534 N, 2.3488 E" (with a comma as
// the decimal separator, "48,8534 N; 2,3488 E").
std::string CoordinatesText(const places::Place& place, char decimalSeparator);

// A place's standard time in its cell: "GMT+1", or "?" for an unknown zone.
std::string StandardTimeText(const places::PlaceZone& zone);

// The line under the list: empty while the typing waits for its search, so
// that nothing found for an older text stays up; else the current place's
// zoneNote (empty when none is current or its zone fills in), or what the
// search found, and nothing for a blank field.
std::string StatusText(const std::string& zoneNote, std::string_view query, bool searchPending,
                       std::size_t matchCount, std::size_t shownCount);

// Beside the main window's zone field once Find chose a place whose zone the
// list cannot show (the field is then empty): why, and what to do, short
// enough for three lines beside the field. Empty when the zone was filled in.
std::string ZoneFieldNote(const places::PlaceFill& place);

} // namespace horolux::find_place
