/*
 * Checks the number conversions against tables of inputs and expected results, and compares finite
 * fixed-point output with snprintf as well. Some readers accept a number followed by other text
 * while others demand that the whole text be one, so a trailing unit is fine in one group of tests
 * and gives nothing in the other. One test repeats some conversions under a process locale with a
 * decimal comma, where a dependence on that locale would show.
 */
#include "text/ClassicNumberText.h"

#include "ScopedLocale.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace
{

using text::FormatFixed;
using text::ReadDouble;
using text::ReadInt;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FormatFixed, MatchesClassicPrintf)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 2, "2.50"},
        {50.0, 1, "50.0"},
        {0.125, 2, "0.12"}, // an exact binary tie rounds to even, as printf does
        {0.020289285948033246, 6, "0.020289"},
        {-3.14159, 4, "-3.1416"},
        {-0.0, 1, "-0.0"},
        {1e21, 0, "1000000000000000000000"},
        {kInf, 6, "Infinity"},
        {-kInf, 2, "-Infinity"},
        {std::nan(""), 4, "Undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected);
        // snprintf has its own words for infinities and NaN, so only the finite rows can be
        // compared with it.
        if (std::isfinite(c.value)) {
            char printed[64];
            std::snprintf(printed, sizeof printed, "%0.*f", c.decimals, c.value);
            EXPECT_EQ(FormatFixed(c.value, c.decimals), printed);
        }
    }
}

TEST(ReadDouble, ReadsTheLongestDecimalPrefix)
{
    struct Case {
        const char* text;
        double expected;
    };
    // "1e" keeps the 1 because an exponent without digits is not part of the number, and "0x1A"
    // gives the 0 before the x. The rows with 1e999 and 1e-999 leave the range of double and so
    // reach the strtod_l fallback.
    const Case cases[] = {
        {"2.5", 2.5},    {"  2.5mm", 2.5},  {"\t-3", -3.0}, {"+4.5", 4.5},   {".5", 0.5},
        {"5.", 5.0},     {"1e3", 1000.0},   {"1e", 1.0},    {"1.2.3", 1.2},  {"1,5", 1.0},
        {"", 0.0},       {"x", 0.0},        {".", 0.0},     {"-", 0.0},      {"- 5", 0.0},
        {"0x1A", 0.0},   {"inf", 0.0},      {"nan", 0.0},   {"1e999", kInf}, {"-1e999", -kInf},
        {"1e-999", 0.0}, {"100.00", 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadDouble(c.text), c.expected);
    }
}

TEST(ReadInt, ReadsLeadingDigits)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Values outside int are clamped here, unlike in ReadWholeInt, which gives nothing for them.
    const Case cases[] = {
        {"27", 27},
        {" 12abc", 12},
        {"-5", -5},
        {"x", 0},
        {"", 0},
        {"3.9", 3},
        {"99999999999", std::numeric_limits<int>::max()},
        {"-99999999999", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadInt(c.text), c.expected);
    }
}

TEST(ClassicNumberText, IgnoresTheProcessLocale)
{
    ScopedProcessLocale comma(kCommaLocale);
    // Without the comma locale the checks further down would prove nothing, so the test ends here.
    ASSERT_TRUE(comma.Active()) << "the test locale " << kCommaLocale << " is missing";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%0.2f", 2.5);
    ASSERT_STREQ(printed, "2,50"); // the process really runs under a ',' locale

    EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
    EXPECT_EQ(ReadDouble("2.5"), 2.5);
    EXPECT_EQ(ReadDouble("2,5"), 2.0);
    // An overflowing text takes the separate strtod_l path, so that path is run under the comma
    // locale too.
    EXPECT_EQ(ReadDouble("1e999"), kInf);
}

TEST(ReadWholeDouble, ReadsOnlyANumberAndNothingElse)
{
    EXPECT_EQ(text::ReadWholeDouble("50"), 50.0);
    EXPECT_EQ(text::ReadWholeDouble("-0.031"), -0.031);
    EXPECT_EQ(text::ReadWholeDouble("1e3"), 1000.0);
    EXPECT_EQ(text::ReadWholeDouble("1e999"), kInf);
    for (const char* notANumber : {"", " 50", "50mm", "f/8", "1e", ".", "inf", "0x1A"}) {
        SCOPED_TRACE(notANumber);
        EXPECT_EQ(text::ReadWholeDouble(notANumber), std::nullopt);
    }
}

TEST(ReadWholeInt, ReadsAnIntegerBetweenBlanksAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // int, even with a minus in front.
    const Case cases[] = {
        {"12", 12},
        {" \t-12 \n", -12},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12mm", std::nullopt},
        {"1 2", std::nullopt},
        {"+-5", std::nullopt},
        {"- 5", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::ReadWholeInt(c.text), c.expected);
    }
}

TEST(ReadWholeHexadecimal, ReadsAsTheCLibraryInto32Bits)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> expected;
    };
    // "1e5" is 0x1E5, or 485, since e is a digit here. "123456789" needs more than 32 bits and
    // gives the largest value, and "-1" wraps to 2^32 - 1.
    const Case cases[] = {
        {"1A", 26u},          {"0x1a", 26u},         {" \t+ff", 255u},
        {"-1", 0xFFFFFFFFu},  {"1e5", 0x1E5u},       {"123456789", 0xFFFFFFFFu},
        {"0x", std::nullopt}, {"", std::nullopt},    {"1A h", std::nullopt},
        {"g", std::nullopt},  {"- 1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::ReadWholeHexadecimal(c.text), c.expected);
    }
}

TEST(FormatFixedTrimmed, DropsTrailingZerosAndPoint)
{
    EXPECT_EQ(text::FormatFixedTrimmed(2.5), "2.5");
    EXPECT_EQ(text::FormatFixedTrimmed(10.0), "10");
    // At six decimals this rounds to "-0.000000"; trimming removes the zeros and the point but
    // keeps the sign.
    EXPECT_EQ(text::FormatFixedTrimmed(-0.0000004), "-0");
    EXPECT_EQ(text::FormatFixedTrimmed(1.0 / 3.0), "0.333333");
    EXPECT_EQ(text::FormatFixedTrimmed(kInf), "Infinity");
}

} // namespace
