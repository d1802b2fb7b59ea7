/*
 * Converts between numbers and text by rules that do not depend on the process locale. The prefix
 * readers skip leading blanks and fall back to 0, while the ReadWhole functions give nothing
 * unless the entire text fits. Doubles are measured with DecimalNumberLength before they are
 * converted, so from_chars never sees a text such as "inf", which it would accept. Calls share
 * nothing but one C locale object, created when a value first falls outside the range of double.
 */
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace text
{
namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// White space as the "C" locale's isspace sees it.
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view NonFiniteText(double value)
{
    // NaN compares false with everything, so without this test it would come out as "Infinity".
    if (std::isnan(value))
        return "Undefined";
    return value < 0 ? "-Infinity" : "Infinity";
}

// The position just past the digits starting at `pos`.
std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Length of the decimal number at the start of `text` (sign, digits, point, digits, exponent),
// 0 when the text does not start with one.
std::size_t DecimalNumberLength(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t wholeEnd = SkipDigits(text, pos);
    std::size_t end = wholeEnd;
    bool hasDigits = wholeEnd > pos;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    // One digit on either side of the point is enough: "5." and ".5" count, "." and "-" do not.
    if (!hasDigits)
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        // The exponent counts only when it has digits; for "1e" or "1e+" the number ends before
        // the e.
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end;
}

} // namespace

void AppendFixed(std::string& out, double value, int decimals)
{
    if (!std::isfinite(value)) {
        out += NonFiniteText(value);
        return;
    }
    // The largest double has 309 whole digits and none has more than 1074 decimals that are not
    // zeros; the precision is capped there to keep the buffer bounded.
    constexpr int kMostDecimals = 1074;
    // The 2 leaves room for a minus sign and the point, so even the lowest double at full
    // precision fits: 1 + 309 + 1 + 1074 = 1385. That is why the conversion's error code needs no
    // check.
    std::array<char, 309 + 2 + kMostDecimals> buffer;
    const int precision = decimals < 0 ? 6 : std::min(decimals, kMostDecimals);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    out.append(buffer.data(), result.ptr);
}

std::string FormatFixed(double value, int decimals)
{
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

std::string FormatFixedTrimmed(double value)
{
    std::string text = FormatFixed(value, 6);
    // "Infinity" has no point and is left alone. "10.000000" is cut after its last character that
    // is not '0', giving "10.", and then loses the point.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string_view TrimLeadingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

double ReadDouble(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    const std::size_t length = DecimalNumberLength(text);
    if (length == 0)
        return 0.0;

    // from_chars takes no '+' sign; it is locale-independent, which is the point.
    const bool plus = text.front() == '+';
    const char* first = text.data() + (plus ? 1 : 0);
    const char* last = text.data() + length;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Overflow gives +-HUGE_VAL and underflow a tiny or zero value, as strtod does.
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
        // strtod_l needs a terminated string, which a string_view does not promise.
        const std::string digits(first, last);
        return strtod_l(digits.c_str(), nullptr, classic);
    }
    return end == first ? 0.0 : value;
}

int ReadInt(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    long long value = 0;
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    // Stopping once value passes the limit keeps long digit runs from overflowing long long:
    // "99999999999" stops at 9999999999, which is then clamped.
    for (; pos < text.size() && IsDigit(text[pos]) && value <= limit; ++pos)
        value = value * 10 + (text[pos] - '0');
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The plus is dropped only before a digit, so "+-5" keeps it and is refused instead of becoming
// -5.
std::optional<int> ReadWholeInt(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus.
    if (text.size() > 1 && text.front() == '+' && IsDigit(text[1]))
        text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<double> ReadWholeDouble(std::string_view text)
{
    // An empty text measures 0, which would equal its size, so emptiness is tested first. Blanks
    // are not skipped, so " 50" measures 0 as well and is refused.
    if (text.empty() || DecimalNumberLength(text) != text.size())
        return std::nullopt;
    return ReadDouble(text);
}

std::optional<std::uint32_t> ReadWholeHexadecimal(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    // The prefix is skipped only before a hexadecimal digit. In "0x" the 0 is read as the number,
    // and the leftover x then makes the result empty.
    if (pos + 2 < text.size() && text[pos] == '0' &&
        (text[pos + 1] == 'x' || text[pos + 1] == 'X') && HexDigitValue(text[pos + 2]) >= 0)
        pos += 2;
    const std::size_t firstDigit = pos;
    constexpr std::uint64_t kLargest = 0xFFFFFFFF;
    std::uint64_t value = 0;
    // Holding value at kLargest + 1 marks it as too large and keeps value * 16 within 64 bits
    // however many digits follow.
    for (; pos < text.size() && HexDigitValue(text[pos]) >= 0; ++pos)
        value = std::min(value * 16 + static_cast<std::uint64_t>(HexDigitValue(text[pos])),
                         kLargest + 1);
    if (pos == firstDigit || pos != text.size())
        return std::nullopt;
    if (value > kLargest)
        return static_cast<std::uint32_t>(kLargest);
    const auto magnitude = static_cast<std::uint32_t>(value);
    return negative ? 0u - magnitude : magnitude;
}

} // namespace text
