// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a name of plain ASCII is cut into words for searching. Every gazetteer
// cuts such names alike, so that a query finds the same places on every
// system: letters and digits make words, and folding is lower case (what
// GLib's Unicode folding gives for ASCII, without its cost).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace horolux::places {

// The words of an ASCII text; false, with words unspecified, when
// the text holds a byte outside ASCII.
bool AsciiWords(std::string_view text, std::vector<std::string>& words);

} // namespace horolux::places
