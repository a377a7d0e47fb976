// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/argument_text.h"

#include <algorithm>
#include <charconv>

#include "core/user_text.h"

namespace horolux {

// Case is folded for ASCII letters alone and digits are tested by plain comparison, so ToInt can
// convert what AllDigits has accepted.
std::string Quoted(std::string_view text) {
    return "'" + QuotedExcerpt(text) + "'";
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Tested first: for a shorter text the unsigned subtraction would wrap round and substr would
    // throw.
    return text.size() >= ending.size() &&
           EqualIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

int ToInt(std::string_view digits) {
    int value = 0;
    // A number beyond int leaves value at 0, so callers limit the length beforehand.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace horolux
