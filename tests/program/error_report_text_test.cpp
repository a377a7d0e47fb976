// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error report's words: the message, its full stop, its shortening for the
// box and the caption.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/error.h"
#include "program/window/error_report_text.h"

namespace horolux {
namespace {

// Holds each stage of an error's wording to exact strings: a thrown object becomes a message, the
// message may gain a full stop, and the report pairs that text with a title taken from the
// program's file name. Shortening is a step apart from the report, which keeps its text whole, and
// it is measured in UTF-16 units although the strings are UTF-8. The tests share no state and can
// run in any order.
TEST(ErrorReportText, AppendsAFullStopAfterCharactersThatFollowIt) {
    // The last byte decides: a stop is added when its value is above that of "." (0x2E), so "/"
    // (0x2F) gets one and "-" (0x2D) does not. The 0xA9 that ends the last message must count as
    // above it, which a comparison of signed characters would get wrong.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Printing in progress", "Printing in progress."},
        {"Already ends.", "Already ends."},
        {"quoted 'x'", "quoted 'x'"}, // "'" comes before "."
        {"Ends with a blank ", "Ends with a blank "},
        {"a-b-", "a-b-"},  // "-" comes before "."
        {"a/b/", "a/b/."}, // "/" comes after it
        {"Step 5", "Step 5."},
        {"", ""},
        {"'\xC3\xA9' is bad: \xC3\xA9", "'\xC3\xA9' is bad: \xC3\xA9."}, // beyond ASCII
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
}

TEST(ErrorMessage, IsWhatTheErrorSays) {
    // Throwing and catching the argument gives current_exception something to point to; the auto
    // parameter lets an int through as well as the exception classes.
    const auto message = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            return ErrorMessage(std::current_exception());
        }
    };
    EXPECT_EQ(message(HoroluxError("There is no default printer currently selected")),
              "There is no default printer currently selected");
    EXPECT_EQ(message(std::runtime_error("plain")), "plain");
    EXPECT_EQ(message(42), "Unknown error");
    EXPECT_EQ(ErrorMessage(nullptr), "Unknown error");
}

TEST(ErrorReport, IsCaptionedWithTheTitleAndKeepsTheWholeText) {
    // Well over the 1000 units that ShortenedForDisplay lets through, so a report that shortened
    // its text would fail here.
    const std::string pasted(5000, '9');
    const ErrorReport report = MakeErrorReport(
        "Horolux.exe", std::make_exception_ptr(HoroluxError("'" + pasted + "' is not valid")));
    EXPECT_EQ(report.caption, "Horolux");
    EXPECT_EQ(report.text, "'" + pasted + "' is not valid.");
}

// Counts UTF-16 code units, as the windowing systems measure a text.
std::size_t Utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xF0 on starts a four-byte
        // character, which takes a surrogate pair: C3 A9 counts 1, F0 9F 98 80 counts 2.
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ShortenedForDisplay, KeepsTheBeginningAndTheEndOfALongText) {
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string smile = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"short", "abc", "abc"},
        {"exactly the limit", std::string(1000, 'a'), std::string(1000, 'a')},
        {"one over", std::string(500, 'a') + "b" + std::string(500, 'c'),
         std::string(500, 'a') + ellipsis + std::string(500, 'c')},
        {"megabyte", std::string(600, 'h') + std::string(1 << 20, 'x') + std::string(600, 't'),
         std::string(500, 'h') + ellipsis + std::string(500, 't')},
        // A character of two units across the 500th unit stays whole, on the
        // side it would not fit: left out.
        {"pair at the cut",
         std::string(499, 'a') + smile + std::string(600, 'b') + smile + std::string(499, 'c'),
         std::string(499, 'a') + ellipsis + std::string(499, 'c')},
        {"pairs that fit",
         std::string(498, 'a') + smile + std::string(600, 'b') + smile + std::string(498, 'c'),
         std::string(498, 'a') + smile + ellipsis + smile + std::string(498, 'c')},
        // 1000 two-byte characters are 1000 units, though 2000 bytes.
        {"two-byte characters", Repeated("\xC3\xA9", 1000), Repeated("\xC3\xA9", 1000)},
        {"two-byte characters, one over", Repeated("\xC3\xA9", 1001),
         Repeated("\xC3\xA9", 500) + ellipsis + Repeated("\xC3\xA9", 500)},
    };
    for (const auto& c : cases) {
        const std::string shown = ShortenedForDisplay(c.text);
        EXPECT_EQ(shown, c.shown) << c.name;
        // The 1 is for the ellipsis. A pair left out at each cut gives less than the bound: 499 +
        // 1 + 499 = 999 units.
        EXPECT_LE(Utf16Length(shown), MaxShownTextLength + 1) << c.name;
    }
}

TEST(ShortenedForDisplay, CountsABrokenByteAsOneCharacter) {
    // 0xFF never occurs in valid UTF-8. Counted as two units each, only 250 of these would fit
    // before the ellipsis.
    const std::string text = std::string(600, '\xFF') + std::string(600, 'z');
    EXPECT_EQ(ShortenedForDisplay(text),
              std::string(500, '\xFF') + "\xE2\x80\xA6" + std::string(500, 'z'));
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStop) {
    // Letters after the first are lowered and the title ends before the first stop: "HOROLUX.EXE"
    // gives "H" and "orolux", ".hidden" gives nothing.
    const struct {
        const char* fileName;
        const char* title;
    } cases[] = {
        {"Horolux", "Horolux"},
        {"HOROLUX.EXE", "Horolux"},
        {"horolux", "horolux"}, // the first character is kept as it is
        {"hOROLUX", "horolux"},
        {"sun.dial.bin", "sun"},
        {"My.Tests", "My"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationTitleFromFileName(c.fileName), c.title) << c.fileName;
}

} // namespace
} // namespace horolux
