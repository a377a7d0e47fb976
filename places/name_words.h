// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a name of plain ASCII is cut into words for searching. Every gazetteer
// cuts such names alike, so that a query finds the same places on every
// system: letters and digits make words, and folding is lower case (what
// GLib's Unicode folding gives for ASCII, without its cost).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horolux::places {

// The words of an ASCII text; false, with words unspecified, when
// the text holds a byte outside ASCII.
bool AsciiWords(std::string_view text, std::vector<std::string>& words);

// One word of a place's name in a gazetteer's index: where its folded form
// stands in the index's text, followed by its ASCII form when that differs
// ("tromsø", then "tromso"), so that a query typed without accents finds it.
struct NameWord {
    std::uint32_t offset = 0;      // into the index's text
    std::uint16_t length = 0;      // of the folded word
    std::uint16_t asciiLength = 0; // 0 when the folded word is ASCII already
};

// True when the query's words, in order, begin consecutive words of the
// name (each in its folded or its ASCII form): "new y" finds "New York",
// "york" finds it too, "ew" does not. One rule for every gazetteer, so that
// a query finds the same places on every system.
bool NameMatches(std::string_view text, std::span<const NameWord> name,
                 const std::vector<std::string>& queryWords);

} // namespace horolux::places
