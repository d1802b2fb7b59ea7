/*
 * Checks how number texts are written in, and read back from, a user's format. The first three
 * tests pass their settings as values, so the results do not depend on the machine's locale. The
 * last one sets locale variables through ScopedEnvironment and expects the overloads without
 * settings to follow them. The normalizing rows also hand their result to ReadDouble, which shows
 * that the two steps fit together.
 */
#include "text/LocalNumberFormat.h"

#include "ScopedLocale.h"
#include "text/ClassicNumberText.h"
#include "text/UserLocale.h"

#include <gtest/gtest.h>

namespace
{

using text::FormatLocalNumber;
using text::NegativeOrder;
using text::NormalizeDecimalText;
using text::NumberFormatSettings;

// Builds settings from the values a row varies; negativeSign keeps its default "-", which the
// expected negative texts rely on.
NumberFormatSettings Settings(const char* decimal, const char* thousands, int grouping,
                              NegativeOrder order = NegativeOrder::SignBefore,
                              bool leadingZero = true)
{
    NumberFormatSettings settings;
    settings.decimalSeparator = decimal;
    settings.thousandSeparator = thousands;
    settings.grouping = grouping;
    settings.negativeOrder = order;
    settings.leadingZero = leadingZero;
    return settings;
}

TEST(FormatLocalNumber, AppliesEveryLocaleSetting)
{
    const NumberFormatSettings english = Settings(".", ",", 3);
    const NumberFormatSettings german = Settings(",", ".", 3);
    struct Case {
        const char* text;
        int decimals;
        NumberFormatSettings settings;
        const char* expected;
    };
    // Rounding works on the digits of the text, so "2.345" is a true half and gives 2.35 whatever
    // its nearest double is. In "999.9996" at three decimals the dropped 6 turns the fraction 999
    // into 000, the carry makes the whole part 1000, and grouping then sees four digits:
    // "1,000.000".
    const Case cases[] = {
        // grouping: by threes, 3;2, once, never
        {"12345.678901", 6, english, "12,345.678901"},
        {"1234567.5", 2, german, "1.234.567,50"},
        {"123456789", 0, Settings(".", ",", 32), "12,34,56,789"},
        {"1234567", 0, Settings(".", ",", 30), "1234,567"},
        {"1234567.25", 2, Settings(".", ",", 0), "1234567.25"},
        {"999", 0, english, "999"},
        {"1000", 0, english, "1,000"},
        // rounding half away from zero, padding, carrying into the whole part
        {"2.345", 2, english, "2.35"},
        {"-2.345", 2, english, "-2.35"},
        {"2.3449", 2, english, "2.34"},
        {"1.527900", 4, english, "1.5279"},
        {"0.266028", 4, english, "0.2660"},
        {"4.2", 4, english, "4.2000"},
        {"7", 1, german, "7,0"},
        {"999.9996", 3, english, "1,000.000"},
        {"12.5", 0, english, "13"},
        {"007.5", 1, english, "7.5"},
        // leading zero
        {"0.5", 2, english, "0.50"},
        {"0.5", 2, Settings(".", ",", 3, NegativeOrder::SignBefore, false), ".50"},
        {"-.5", 1, english, "-0.5"},
        // negative orders
        {"-1.1", 1, Settings(".", ",", 3, NegativeOrder::Parentheses), "(1.1)"},
        {"-1.1", 1, Settings(".", ",", 3, NegativeOrder::SignBefore), "-1.1"},
        {"-1.1", 1, Settings(".", ",", 3, NegativeOrder::SignSpaceBefore), "- 1.1"},
        {"-1.1", 1, Settings(".", ",", 3, NegativeOrder::SignAfter), "1.1-"},
        {"-1.1", 1, Settings(".", ",", 3, NegativeOrder::SpaceSignAfter), "1.1 -"},
        {"-1234.5", 1, Settings(",", ".", 3, NegativeOrder::Parentheses), "(1.234,5)"},
        // not a plain number: returned unchanged
        {"", 2, english, ""},
        {"-", 2, english, "-"},
        {".", 2, english, "."},
        {"abc", 2, english, "abc"},
        {"1.2.3", 2, english, "1.2.3"},
        {"1e5", 2, english, "1e5"},
        {" 5", 2, english, " 5"},
        {"+5", 2, english, "+5"},
        {"1,5", 2, english, "1,5"},
        {"Infinity", 6, english, "Infinity"},
    };
    for (const Case& c : cases) {
        // Some texts appear in several rows with different settings, so the trace needs the
        // expected result as well.
        SCOPED_TRACE(std::string(c.text) + " -> " + c.expected);
        EXPECT_EQ(FormatLocalNumber(c.text, c.decimals, c.settings), c.expected);
    }
}

TEST(FormatLocalNumber, MultiByteSeparatorsStayWhole)
{
    // The separator U+202F is three bytes long in UTF-8 and must go between the groups as one
    // piece.
    const NumberFormatSettings french = Settings(",", "\u202f", 3);
    EXPECT_EQ(FormatLocalNumber("1234567.891", 2, french), "1\u202f234\u202f567,89");
}

TEST(NormalizeDecimalText, ReplacesOnlyTheFirstDecimalSeparator)
{
    struct Case {
        const char* text;
        const char* separator;
        const char* normalized;
        double value;
    };
    // "1,234,5" changes only at its first comma, so reading stops at the second and gives 1.234.
    // U+066B is two bytes long in UTF-8, and both must give way to the single point.
    const Case cases[] = {
        {"2,5", ",", "2.5", 2.5},           {"2.5", ",", "2.5", 2.5},
        {"1,234,5", ",", "1.234,5", 1.234}, {"10", ",", "10", 10.0},
        {"2,5", ".", "2,5", 2.0},           {"", ",", "", 0.0},
        {"2\u066b5", "\u066b", "2.5", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string normalized = NormalizeDecimalText(c.text, c.separator);
        EXPECT_EQ(normalized, c.normalized);
        EXPECT_EQ(text::ReadDouble(normalized), c.value);
    }
}

TEST(UserNumberFormatSettings, FollowsTheEnvironmentOnEveryCall)
{
    // POSIX consults LC_ALL first, then LC_NUMERIC, then LANG, so a value left in LC_ALL would
    // hide the one set below.
    ScopedEnvironment noLcAll("LC_ALL", nullptr);
    ScopedEnvironment noLang("LANG", nullptr);
    {
        ScopedEnvironment numeric("LC_NUMERIC", kCommaLocale);
        const NumberFormatSettings german = text::UserNumberFormatSettings();
        EXPECT_EQ(german.decimalSeparator, ",");
        EXPECT_EQ(german.thousandSeparator, ".");
        EXPECT_EQ(german.grouping, 3);
        EXPECT_EQ(FormatLocalNumber("12345.5", 2), "12.345,50");
        EXPECT_EQ(NormalizeDecimalText("2,5"), "2.5");
    }
    {
        ScopedEnvironment lang("LANG", kCommaLocale);
        EXPECT_EQ(text::UserNumberFormatSettings().decimalSeparator, ",");
        // LC_ALL outranks the LANG that is still set, so the next call must switch to the C
        // locale, which has no grouping.
        ScopedEnvironment all("LC_ALL", "C");
        const NumberFormatSettings classic = text::UserNumberFormatSettings();
        EXPECT_EQ(classic.decimalSeparator, ".");
        EXPECT_EQ(classic.grouping, 0);
        EXPECT_EQ(FormatLocalNumber("12345.5", 2), "12345.50");
    }
    // No locale is expected to exist under this name, so the default settings must come back.
    ScopedEnvironment unknown("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(text::UserNumberFormatSettings().decimalSeparator, ".");
}

} // namespace
