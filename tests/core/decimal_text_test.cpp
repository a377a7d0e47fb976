// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/decimal_text.h"

namespace horolux {
namespace {

struct FixedCase {
    double value;
    int decimals;
    std::string text;
};

// The texts every build must give: the browser's C library and the Windows
// one are held to these too, as they run these tests or the sheets made
// from them.
TEST(FixedText, RoundsTheExactBinaryValue) {
    const FixedCase cases[] = {
        {1.0, 0, "1"},
        {10.5, 1, "10.5"},
        {5.75, 2, "5.75"},
        {-3.5, 1, "-3.5"},
        {0.125, 2, "0.12"}, // an exact tie goes to the even digit
        {0.375, 2, "0.38"},
        {2.675, 2, "2.67"}, // the double is just below 2.675
        {1.005, 2, "1.00"},
        {48.86666, 4, "48.8667"},
        {2.33333333, 4, "2.3333"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {-0.4, 0, "-0"},
        {0.1, 17, "0.10000000000000001"},
        {1e21, 0, "1000000000000000000000"},
        {179.99995, 4, "180.0000"}, // just above the tie in binary: a carry
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

TEST(FixedText, GivesNothingForWhatIsNoNumber) {
    EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "");
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(FixedText(1.0, -1), "");
    EXPECT_EQ(FixedText(std::numeric_limits<double>::max(), 0).size(), 309u);
}

struct ParseCase {
    std::string text;
    std::optional<double> value;
};

TEST(ParseDecimal, GivesTheNearestDouble) {
    const ParseCase cases[] = {
        {"48.867", 48.867},
        {"4.8867e1", 48.867},
        {"4.8867E+1", 48.867},
        {"-2.333", -2.333},
        {"5.", 5.0},
        {".5", 0.5},
        {"0.1", 0.1},
        {"2.2250738585072011e-308", 2.2250738585072011e-308}, // a classic hard case
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"9007199254740993", 9007199254740992.0}, // a tie, to even
        {"1e309", std::numeric_limits<double>::infinity()},
        {"-1e309", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        // What it refuses: anything but the plain form.
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << "'" << c.text << "'";
}

TEST(ParseDecimal, KeepsTheSignOfAZero) {
    const std::optional<double> negativeZero = ParseDecimal("-0.0e0");
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(std::signbit(*negativeZero));
    const std::optional<double> underflow = ParseDecimal("-1e-400");
    ASSERT_TRUE(underflow);
    EXPECT_TRUE(std::signbit(*underflow));
}

TEST(DecimalText, GivesBackEveryFixedText) {
    for (const double value : {0.0, 1.0, 10.5, 5.75, -12.75, 48.867, 179.9999, 1e-5})
        for (int decimals = 0; decimals <= 6; ++decimals) {
            const std::string text = FixedText(value, decimals);
            const std::optional<double> back = ParseDecimal(text);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(FixedText(*back, decimals), text);
        }
}

// A toolkit may set LC_NUMERIC to the user's locale; neither direction may
// follow it. Only where such a locale is installed.
TEST(DecimalText, IgnoresACommaLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "German_Germany.1252"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = true;
            break;
        }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string fixed = FixedText(10.5, 2);
    const std::optional<double> parsed = ParseDecimal("10.25");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(fixed, "10.50");
    EXPECT_EQ(parsed, 10.25);
}

} // namespace
} // namespace horolux
