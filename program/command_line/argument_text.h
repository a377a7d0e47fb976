// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the command line compares, reads and quotes the texts it is given:
// the few rules its options, their values and its messages share.
#pragma once

#include <string>
#include <string_view>

namespace horolux {

// A value the user gave, as a message quotes it: cut when long.
std::string Quoted(std::string_view text);

// ASCII letters compared without their case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);

bool IsDigit(char c);
// One digit at least, and nothing else.
bool AllDigits(std::string_view text);
// The number AllDigits' text writes, when it fits an int.
int ToInt(std::string_view digits);

} // namespace horolux
