// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Doubles to decimal text and back, with "." whatever the C library's locale,
// giving the same texts on every build: the C++ library's to_chars and
// from_chars for doubles are missing from some (the browser build's among
// them), so the program uses these instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace horolux {

// The value with exactly that many decimals (0 to 17), correctly rounded
// from the double's exact binary value, as printf's "%.*f" in the "C" locale:
// 0.125 with 2 decimals is "0.12" (a tie, to even), 2.675 is "2.67" (the
// double is a little below). A negative value keeps its minus sign even when
// it rounds to zero ("-0"). Empty for a NaN or an infinity.
std::string FixedText(double value, int decimals);

// A plain decimal number: an optional "-", digits with at most one ".", and
// an optional exponent ("e" or "E", an optional sign, digits), nothing before
// or after. The nearest double (ties to even); beyond the double range an
// infinity of the text's sign, below it a zero of that sign. nullopt for any
// other text.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace horolux
