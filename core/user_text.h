// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user typed, as the program's messages show it. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace horolux {

// One character of a UTF-8 text: how many bytes its sequence takes, and how
// many UTF-16 code units it needs (what the windowing systems measure). A byte
// that starts no valid sequence counts as one character of one unit, as a
// decoder shows it: U+FFFD.
struct Utf8Character {
    std::size_t bytes;
    std::size_t utf16Units;
};
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at);

// A message quotes at most this many characters of what the user typed: a
// pasted page would otherwise make an error box wider than the screen, with
// both ends of the sentence out of sight.
inline constexpr std::size_t MaxQuotedCharacters = 40;

// The text as a message quotes it: whole, or its first MaxQuotedCharacters
// characters followed by "…" when it is longer. Characters are counted, not
// bytes, so a character is never cut in two.
std::string QuotedExcerpt(std::string_view text);

// The letter in lower case for A to Z, any other byte as it is: the case
// folding of list entries, option values and file extensions, which are ASCII.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace horolux
