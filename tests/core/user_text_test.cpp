// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user typed, as a message quotes it: whole up to forty characters,
// else its first forty and "…", never a character cut in two.
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"
#include "core/user_text.h"

namespace horolux {
namespace {

const std::string Ellipsis = "\xE2\x80\xA6";

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The number of characters of a valid UTF-8 text: its bytes that start one.
std::size_t Characters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80;
    return count;
}

TEST(QuotedExcerpt, KeepsFortyCharactersAndMarksWhatIsLeftOut) {
    const std::string eAcute = "\xC3\xA9";        // two bytes
    const std::string euro = "\xE2\x82\xAC";      // three bytes
    const std::string smile = "\xF0\x9F\x98\x80"; // four bytes, two UTF-16 units
    const struct {
        const char* name;
        std::string text, quoted;
    } cases[] = {
        {"empty", "", ""},
        {"short", "48.8 N", "48.8 N"},
        {"exactly forty", std::string(40, '7'), std::string(40, '7')},
        {"forty-one", std::string(41, '7'), std::string(40, '7') + Ellipsis},
        {"a pasted page", std::string(5040, '9'), std::string(40, '9') + Ellipsis},
        {"forty two-byte characters", Repeated(eAcute, 40), Repeated(eAcute, 40)},
        {"forty-one two-byte characters", Repeated(eAcute, 41), Repeated(eAcute, 40) + Ellipsis},
        {"a three-byte character across the byte 40", std::string(39, 'a') + euro + euro + "b",
         std::string(39, 'a') + euro + Ellipsis},
        {"four-byte characters", Repeated(smile, 50), Repeated(smile, 40) + Ellipsis},
        {"a lone continuation byte counts as one character", "\x80" + std::string(40, 'x'),
         "\x80" + std::string(39, 'x') + Ellipsis},
        {"a cut sequence at the end stays as typed", std::string(39, 'x') + "\xE2\x82",
         std::string(39, 'x') + "\xE2" + Ellipsis},
        {"an ellipsis typed by the user is a character like any other", Repeated(Ellipsis, 41),
         Repeated(Ellipsis, 40) + Ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string quoted = QuotedExcerpt(c.text);
        EXPECT_EQ(quoted, c.quoted);
        // Whatever was left out, the quote begins exactly as the text does.
        const std::string kept =
            quoted == c.text ? quoted : quoted.substr(0, quoted.size() - Ellipsis.size());
        EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0);
    }
}

// Over generated texts of every length around the limit, from characters of
// every UTF-8 length: never more than forty characters and the mark, never a
// sequence cut.
TEST(QuotedExcerpt, NeverCutsACharacterInTwo) {
    const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (std::size_t length = 0; length <= 90; ++length) {
        for (std::size_t offset = 0; offset < 4; ++offset) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i)
                text += pieces[(i * 7 + offset) % 4];
            const std::string quoted = QuotedExcerpt(text);
            if (length <= MaxQuotedCharacters) {
                EXPECT_EQ(quoted, text);
                continue;
            }
            ASSERT_GT(quoted.size(), Ellipsis.size());
            const std::string kept = quoted.substr(0, quoted.size() - Ellipsis.size());
            EXPECT_EQ(quoted.substr(kept.size()), Ellipsis) << length;
            EXPECT_EQ(Characters(kept), MaxQuotedCharacters) << length;
            EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << length;
            // The next byte of the text starts a character: none was split.
            EXPECT_NE(static_cast<unsigned char>(text[kept.size()]) & 0xC0, 0x80) << length;
        }
    }
}

// The conversion error is the message that quotes the user's text.
TEST(QuotedExcerpt, ShortensTheConversionErrorOfAPastedText) {
    const std::string pasted = Repeated("48.867 N ", 560); // 5040 characters
    try {
        TextToFloat(pasted);
        ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + pasted.substr(0, 40) + Ellipsis + "' is not a valid floating point value");
    }
}

} // namespace
} // namespace horolux
