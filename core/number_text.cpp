// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/decimal_text.h"
#include "core/user_text.h"

namespace horolux {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string ConversionMessage(std::string_view text) {
    return "'" + QuotedExcerpt(text) + "' is not a valid floating point value";
}

} // namespace

ConversionError::ConversionError(std::string_view text) : HoroluxError(ConversionMessage(text)) {}

double TextToFloat(std::string_view text, char decimalSeparator) {
    // The grammar is checked here, character by character, so that the
    // accepted texts do not depend on the C library's locale or on what
    // strtod happens to accept (hexadecimal, "inf", "nan").
    std::size_t pos = 0;
    const std::size_t size = text.size();
    auto fail = [&]() -> double { throw ConversionError(text); };

    while (pos < size && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    // The mantissa's significant digits, without leading zeros, and the
    // decimal exponent of the first of them.
    std::string significant;
    std::int64_t leadExponent = 0; // power of ten of the first significant digit
    bool sawDigit = false, sawSeparator = false;
    std::int64_t integerDigits = 0; // significant digits before the separator
    std::int64_t zerosAfterSeparator = 0;
    for (; pos < size; ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            sawDigit = true;
            if (significant.empty() && c == '0') {
                if (sawSeparator)
                    ++zerosAfterSeparator;
                continue;
            }
            significant += c;
            if (!sawSeparator)
                ++integerDigits;
        } else if (c == decimalSeparator && !sawSeparator) {
            sawSeparator = true;
        } else {
            break;
        }
    }
    if (!sawDigit && !sawSeparator)
        return fail();

    std::int64_t exponent = 0;
    if (pos < size && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < size && (text[pos] == '+' || text[pos] == '-'))
            negativeExponent = text[pos++] == '-';
        // Saturate: past a few thousand the value is zero or out of range anyway.
        for (; pos < size && IsDigit(text[pos]); ++pos)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[pos] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (pos < size && text[pos] == ' ')
        ++pos;
    if (pos != size)
        return fail();

    const double zero = negative ? -0.0 : 0.0;
    if (significant.empty())
        return zero;

    leadExponent = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterSeparator + 1);
    const std::int64_t decimalExponent = leadExponent + exponent;
    if (decimalExponent > 400)
        RaiseFloatFault(FloatFault::Overflow);
    if (decimalExponent < -400)
        return zero; // underflow is no error

    // d.ddd...e<decimalExponent>, parsed with correct rounding.
    std::string normal;
    normal.reserve(significant.size() + 16);
    if (negative)
        normal += '-';
    normal += significant[0];
    normal += '.';
    normal.append(significant, 1);
    normal += 'e';
    normal += std::to_string(decimalExponent);

    const std::optional<double> value = ParseDecimal(normal);
    if (!value)
        return fail();
    if (std::isinf(*value))
        RaiseFloatFault(FloatFault::Overflow);
    if (*value == 0.0)
        return zero;
    return Checked(*value);
}

} // namespace horolux
