// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/name_words.h"

#include "core/user_text.h"

namespace horolux::places {

bool AsciiWords(std::string_view text, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            return false;
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        const bool digit = byte >= '0' && byte <= '9';
        if (letter || digit) {
            word += LowerAscii(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return true;
}

bool NameMatches(std::string_view text, std::span<const NameWord> name,
                 const std::vector<std::string>& queryWords) {
    if (queryWords.size() > name.size())
        return false;
    const auto startsWith = [](std::string_view word, std::string_view prefix) {
        return word.substr(0, prefix.size()) == prefix;
    };
    const std::size_t lastStart = name.size() - queryWords.size();
    for (std::size_t start = 0; start <= lastStart; ++start) {
        bool all = true;
        for (std::size_t q = 0; q < queryWords.size() && all; ++q) {
            const NameWord& word = name[start + q];
            all = startsWith(text.substr(word.offset, word.length), queryWords[q]) ||
                  (word.asciiLength != 0 &&
                   startsWith(text.substr(word.offset + word.length, word.asciiLength),
                              queryWords[q]));
        }
        if (all)
            return true;
    }
    return false;
}

} // namespace horolux::places
