// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/number_text.h"

namespace horolux {
namespace {

struct Case {
    std::string text;
    char separator;
    std::optional<double> value; // nullopt: the conversion error
};

TEST(TextToFloat, AcceptsExactlyTheGrammar) {
    const Case cases[] = {
        {"48.867", '.', 48.867},
        {"  48.867  ", '.', 48.867},
        {"-2.333", '.', -2.333},
        {"+2.333", '.', 2.333},
        {".", '.', 0.0},
        {"-.", '.', -0.0},
        {"5.", '.', 5.0},
        {".5", '.', 0.5},
        {"1e3", '.', 1000.0},
        {"1E-3", '.', 0.001},
        {"1e+3", '.', 1000.0},
        {"7e", '.', 7.0}, // an exponent without digits counts as 0
        {"7e+", '.', 7.0},
        {"0012.50", '.', 12.5},
        {"0.000123e2", '.', 0.0123},
        {"1e-400", '.', 0.0}, // underflow is no error
        {"48,867", ',', 48.867},
        {"0.1", '.', 0.1},
        {"0.30000000000000004", '.', 0.30000000000000004},
        {"2.2250738585072014e-308", '.', 2.2250738585072014e-308},
        {"4.9e-324", '.', 4.9e-324},
        {"", '.', std::nullopt},
        {"   ", '.', std::nullopt},
        {"+", '.', std::nullopt},
        {"e5", '.', std::nullopt},
        {"48,867", '.', std::nullopt},
        {"48.867", ',', std::nullopt},
        {"1.2.3", '.', std::nullopt},
        {"\t48", '.', std::nullopt}, // blanks are spaces only
        {"48\n", '.', std::nullopt},
        {"- 4", '.', std::nullopt},
        {"4 8", '.', std::nullopt},
        {"0x1p3", '.', std::nullopt},
        {"inf", '.', std::nullopt},
        {"NaN", '.', std::nullopt},
        {"1e5x", '.', std::nullopt},
        {"++1", '.', std::nullopt},
        {"1e--2", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "' with separator '" + c.separator + "'");
        if (c.value) {
            const double got = TextToFloat(c.text, c.separator);
            EXPECT_EQ(got, *c.value);
            EXPECT_EQ(std::signbit(got), std::signbit(*c.value));
        } else {
            try {
                TextToFloat(c.text, c.separator);
                ADD_FAILURE() << "accepted";
            } catch (const ConversionError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "'" + c.text + "' is not a valid floating point value");
            }
        }
    }
}

TEST(TextToFloat, BeyondTheDoubleRangeOverflows) {
    for (const char* text : {"1e400", "-1e400", "1.8e308", "1e999999999999999999999"}) {
        try {
            TextToFloat(text);
            ADD_FAILURE() << text;
        } catch (const FloatError& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow") << text;
        }
    }
    EXPECT_EQ(TextToFloat("1.7976931348623157e308"), 1.7976931348623157e308);
}

TEST(TextToFloat, LongTextsAreRoundedCorrectly) {
    std::string digits = "0." + std::string(5000, '0') + "1";
    EXPECT_EQ(TextToFloat(digits), 0.0); // far below the double range: zero
    // A thousand digits past a half-way point decide the rounding.
    std::string tie = "9007199254740993" + std::string(1000, '0') + "1e-1001";
    EXPECT_EQ(TextToFloat(tie), 9007199254740994.0);
    std::string manyZeros = "1" + std::string(20000, '0') + "e-20000";
    EXPECT_EQ(TextToFloat(manyZeros), 1.0);
}

TEST(TextToFloat, AgreesWithTheCLocaleStrtodOnPlainNumbers) {
    const char* texts[] = {"3.14159", "123456789012345678901234567890",
                           "1.5e-7",  "-0.000001",
                           "2.5e10",  "179.99999999999997"};
    for (const char* text : texts)
        EXPECT_EQ(TextToFloat(text), std::strtod(text, nullptr)) << text;
}

} // namespace
} // namespace horolux
