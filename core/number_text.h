// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number, as the user types it into the main window.
#pragma once

#include <string_view>

#include "core/float_checks.h"

namespace horolux {

// "'<text>' is not a valid floating point value", the text quoted as
// QuotedExcerpt shows it (a long one cut after its first characters).
class ConversionError : public HoroluxError {
public:
    explicit ConversionError(std::string_view text);
};

// Accepts: blanks (spaces only) around; an optional sign; decimal digits with at
// most one decimal separator; an optional exponent, "E" or "e" with an optional
// sign and digits (no digits counts as 0). A text of only the separator is 0.
// Anything else, the empty text included, throws ConversionError quoting the
// text as typed; a value beyond the double range throws
// FloatError(Overflow). Correctly rounded, independent of the C locale.
double TextToFloat(std::string_view text, char decimalSeparator = '.');

} // namespace horolux
