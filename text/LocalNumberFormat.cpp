/*
 * Rewrites a number text in the user's format and turns typed text into a form ReadDouble
 * understands. Formatting stays on digit strings throughout: the text is split at its point,
 * rounded or padded, grouped, and only then given its sign, so no binary rounding enters. A text
 * that is not a plain number is returned as it came. The overloads without settings fetch them
 * from UserNumberFormatSettings on each call.
 */
#include "text/LocalNumberFormat.h"

#include "text/ClassicNumberText.h"
#include "text/UserLocale.h"

#include <algorithm>
#include <vector>

namespace text
{
namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain number text split into its parts; `valid` is false for anything else.
struct PlainNumber {
    bool valid = false;
    bool negative = false;
    std::string whole;    // without leading zeros, may be empty
    std::string fraction; // the digits after the point
};

PlainNumber ParsePlainNumber(std::string_view text)
{
    PlainNumber number;
    if (!text.empty() && text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const bool digitsOnly = std::all_of(whole.begin(), whole.end(), IsDigit) &&
                            std::all_of(fraction.begin(), fraction.end(), IsDigit);
    // A lone "-" or "." has no digits and stays invalid, as does "1.2.3", whose fraction "2.3"
    // holds a second point.
    if (!digitsOnly || whole.size() + fraction.size() == 0)
        return number;
    number.valid = true;
    // When the whole part is nothing but zeros, the search gives npos; min turns that into the
    // size, which leaves an empty string.
    number.whole = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    number.fraction = fraction;
    return number;
}

// Adds one unit in the last place of a digit string; returns false when it carries out of it.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    // The digits are now all '0', or there were none; either way the carry is left to the caller.
    return false;
}

// Rounds half away from zero (the sign is handled apart) or pads to exactly `decimals` digits.
void RoundToDecimals(PlainNumber& number, std::size_t decimals)
{
    if (number.fraction.size() <= decimals) {
        number.fraction.append(decimals - number.fraction.size(), '0');
        return;
    }
    const bool roundUp = number.fraction[decimals] >= '5';
    number.fraction.resize(decimals);
    // With no decimals the fraction is empty, so the carry goes straight to the whole part: "12.5"
    // gives 13. If the whole part overflows too, as 999 does to 000, a 1 goes in front.
    if (roundUp && !IncrementDigits(number.fraction) && !IncrementDigits(number.whole))
        number.whole.insert(number.whole.begin(), '1');
}

// Splits the setting into its digits, the group nearest the decimal separator first: 32 gives {3,
// 2}.
std::vector<int> GroupSizes(int grouping)
{
    std::vector<int> sizes;
    for (; grouping > 0; grouping /= 10)
        sizes.insert(sizes.begin(), grouping % 10);
    return sizes;
}

std::string GroupDigits(std::string_view digits, int grouping, std::string_view separator)
{
    const std::vector<int> sizes = GroupSizes(grouping);
    if (sizes.empty() || separator.empty())
        return std::string(digits);
    std::vector<std::string_view> groups; // from the right
    std::size_t end = digits.size();
    for (std::size_t k = 0; end > 0; ++k) {
        const std::size_t size =
            static_cast<std::size_t>(k < sizes.size() ? sizes[k] : sizes.back());
        // A size of 0 takes all remaining digits, which also ends the loop, and the second test
        // keeps end - size from wrapping below zero. With sizes {3, 2}, "123456789" is cut into
        // 789, 56, 34 and 12.
        const std::size_t begin = size == 0 || size >= end ? 0 : end - size;
        groups.push_back(digits.substr(begin, end - begin));
        end = begin;
    }
    std::string text;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (!text.empty())
            text += separator;
        text += *it;
    }
    return text;
}

std::string WithNegativeSign(const std::string& magnitude, const NumberFormatSettings& settings)
{
    const std::string& sign = settings.negativeSign;
    switch (settings.negativeOrder) {
    case NegativeOrder::Parentheses:
        return "(" + magnitude + ")";
    case NegativeOrder::SignSpaceBefore:
        return sign + " " + magnitude;
    case NegativeOrder::SignAfter:
        return magnitude + sign;
    case NegativeOrder::SpaceSignAfter:
        return magnitude + " " + sign;
    case NegativeOrder::SignBefore:
        break;
    }
    return sign + magnitude;
}

// Length of the UTF-8 character that starts with `lead`.
std::size_t Utf8CharLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string FormatLocalNumber(std::string_view text, int decimals)
{
    return FormatLocalNumber(text, decimals, UserNumberFormatSettings());
}

std::string FormatLocalNumber(std::string_view text, int decimals,
                              const NumberFormatSettings& settings)
{
    PlainNumber number = ParsePlainNumber(text);
    if (!number.valid || decimals < 0)
        return std::string(text);
    RoundToDecimals(number, static_cast<std::size_t>(decimals));

    std::string magnitude =
        GroupDigits(number.whole, settings.grouping, settings.thousandSeparator);
    // The whole part is empty for values below 1. With no decimals a 0 is written even when
    // leadingZero is off, since nothing else would be left.
    if (magnitude.empty() && (settings.leadingZero || decimals == 0))
        magnitude = "0";
    if (decimals > 0)
        magnitude += settings.decimalSeparator + number.fraction;
    return number.negative ? WithNegativeSign(magnitude, settings) : magnitude;
}

std::string NormalizeDecimalText(std::string_view text)
{
    // The temporary settings live until the call returns, so the view of their separator stays
    // valid.
    return NormalizeDecimalText(text, UserNumberFormatSettings().decimalSeparator);
}

std::string NormalizeDecimalText(std::string_view text, std::string_view decimalSeparator)
{
    std::string normalized(text);
    if (decimalSeparator.empty())
        return normalized;
    // Only the first character counts, but with all its bytes: U+066B starts with 0xD9, which
    // gives a length of 2.
    const std::string_view separatorChar = decimalSeparator.substr(
        0, Utf8CharLength(static_cast<unsigned char>(decimalSeparator.front())));
    const std::size_t at = normalized.find(separatorChar);
    if (at != std::string::npos)
        normalized.replace(at, separatorChar.size(), ".");
    return normalized;
}

double ReadTypedNumber(std::string_view text)
{
    return ReadDouble(NormalizeDecimalText(text));
}

} // namespace text
