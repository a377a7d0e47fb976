// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user_text.h"

namespace horolux {

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else if (lead >= 0xE0)
        length = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2)
        length = 2;
    if (at + length > text.size())
        return {1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return {1, 1};
    }
    return {length, length == 4 ? 2u : 1u};
}

std::string QuotedExcerpt(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++characters) {
        if (characters == MaxQuotedCharacters)
            return std::string(text.substr(0, end)) + "\xE2\x80\xA6"; // U+2026 "…"
        end += Utf8CharacterAt(text, end).bytes;
    }
    return std::string(text);
}

} // namespace horolux
