// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number: never crashes, accepts exactly the grammar, and for every
// text it accepts with "." as the separator gives what the C library's strtod
// gives in the "C" locale.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_text.h"

namespace {

// The grammar, written independently of the converter, as a state machine:
//   blanks, [sign], (digits [sep] digits* | sep digits*), [e [sign] digits*], blanks
bool MatchesGrammar(const std::string& text, char separator) {
    enum State { Lead, Sign, IntDigits, Sep, FracDigits, Exp, ExpSign, ExpDigits, Trail };
    State state = Lead;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '+' || c == '-';
        const bool exp = c == 'e' || c == 'E';
        switch (state) {
        case Lead:
            state = c == ' '         ? Lead
                    : sign           ? Sign
                    : digit          ? IntDigits
                    : c == separator ? Sep
                                     : Trail;
            if (state == Trail)
                return false;
            break;
        case Sign:
            if (digit)
                state = IntDigits;
            else if (c == separator)
                state = Sep;
            else
                return false;
            break;
        case IntDigits:
            if (digit)
                state = IntDigits;
            else if (c == separator)
                state = Sep;
            else if (exp)
                state = Exp;
            else if (c == ' ')
                state = Trail;
            else
                return false;
            break;
        case Sep:
        case FracDigits:
            if (digit)
                state = FracDigits;
            else if (exp)
                state = Exp;
            else if (c == ' ')
                state = Trail;
            else
                return false;
            break;
        case Exp:
            if (sign)
                state = ExpSign;
            else if (digit)
                state = ExpDigits;
            else if (c == ' ')
                state = Trail;
            else
                return false;
            break;
        case ExpSign:
        case ExpDigits:
            if (digit)
                state = ExpDigits;
            else if (c == ' ')
                state = Trail;
            else
                return false;
            break;
        case Trail:
            if (c != ' ')
                return false;
            break;
        }
    }
    return state != Lead && state != Sign;
}

// The conversion error quotes the text whole, or a beginning of it (at most
// forty characters of at most four bytes each) followed by "…".
bool QuotesTheText(const std::string& message, const std::string& text) {
    const std::string head = "'", tail = "' is not a valid floating point value";
    const std::string ellipsis = "\xE2\x80\xA6";
    if (message.size() < head.size() + tail.size() || message.compare(0, 1, head) != 0 ||
        message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string quoted = message.substr(1, message.size() - head.size() - tail.size());
    if (quoted == text)
        return true;
    if (quoted.size() < ellipsis.size() ||
        quoted.compare(quoted.size() - ellipsis.size(), ellipsis.size(), ellipsis) != 0)
        return false;
    const std::string kept = quoted.substr(0, quoted.size() - ellipsis.size());
    return kept.size() < text.size() && kept.size() <= 40 * 4 && text.starts_with(kept);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string::npos)
        return 0; // texts from the window never hold NUL

    double value = 0;
    bool accepted = false, overflow = false;
    try {
        value = horolux::TextToFloat(text, separator);
        accepted = true;
    } catch (const horolux::ConversionError& e) {
        if (!QuotesTheText(e.what(), text))
            std::abort();
    } catch (const horolux::FloatError& e) {
        if (e.fault() != horolux::FloatFault::Overflow)
            std::abort();
        accepted = overflow = true;
    }
    if (accepted != MatchesGrammar(text, separator))
        std::abort();
    if (accepted && !overflow && !std::isfinite(value))
        std::abort();

    if (accepted && separator == '.') {
        std::setlocale(LC_NUMERIC, "C");
        std::string trimmed = text;
        errno = 0;
        char* end = nullptr;
        const double expected = std::strtod(trimmed.c_str(), &end);
        const bool strtodOverflow = errno == ERANGE && std::isinf(expected);
        if (overflow != strtodOverflow)
            std::abort();
        if (!overflow && std::memcmp(&value, &expected, sizeof value) != 0 &&
            !(value == 0 && expected == 0))
            std::abort();
    }
    return 0;
}
