// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace horolux {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The C library's decimal point in the locale in force: the program never
// changes LC_NUMERIC from "C", but a toolkit may, and the texts must not
// follow it.
std::string_view LocaleDecimalPoint() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        conventions->decimal_point[0] == '\0')
        return ".";
    return conventions->decimal_point;
}

bool IsPlainDecimal(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-')
        ++pos;
    bool digits = false, point = false;
    for (; pos < text.size(); ++pos) {
        if (IsDigit(text[pos]))
            digits = true;
        else if (text[pos] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t exponentStart = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        if (pos == exponentStart)
            return false;
    }
    return pos == text.size();
}

} // namespace

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 17)
        return {};
    // glibc's, musl's and mingw-w64's printf all convert the exact binary
    // value, so the digits are the same everywhere; only the decimal point
    // may be the locale's, and is put back to ".".
    char buffer[400] = {}; // DBL_MAX has 309 digits before the point
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    const std::string_view printed(buffer, static_cast<std::size_t>(length));
    const std::string_view point = LocaleDecimalPoint();
    const std::size_t at = point == "." ? std::string_view::npos : printed.find(point);
    if (at == std::string_view::npos)
        return std::string(printed);
    std::string text(printed.substr(0, at));
    text += '.';
    text += printed.substr(at + point.size());
    return text;
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (!IsPlainDecimal(text))
        return std::nullopt;
    // strtod rounds correctly on every C library the program is built
    // with; it reads the locale's decimal point, so the text is given that.
    const std::string_view point = LocaleDecimalPoint();
    const std::size_t at = point == "." ? std::string_view::npos : text.find('.');
    std::string localised(text.substr(0, at));
    if (at != std::string_view::npos) {
        localised += point;
        localised += text.substr(at + 1);
    }
    char* end = nullptr;
    // Out of range is no error here: strtod gives the infinity or the zero
    // (or the subnormal) the text is nearest, which is the answer.
    const double value = std::strtod(localised.c_str(), &end);
    if (end != localised.c_str() + localised.size())
        return std::nullopt;
    return value;
}

} // namespace horolux
