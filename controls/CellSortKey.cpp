#include "controls/CellSortKey.h"

#include "platform/OleDateTime.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string_view>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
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

// The whole text as the C library's unsigned base-16 conversion reads it on a 32-bit platform:
// blanks, a sign, an optional "0x", digits; too large a value is the largest one, and a minus
// sign negates modulo 2^32.
std::optional<std::uint32_t> ReadHexadecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigitValue(text[i + 2]) >= 0)
        i += 2;
    const std::size_t firstDigit = i;
    constexpr std::uint64_t kLargest = 0xFFFFFFFF;
    std::uint64_t value = 0;
    for (; i < text.size() && HexDigitValue(text[i]) >= 0; ++i)
        value =
            std::min(value * 16 + static_cast<std::uint64_t>(HexDigitValue(text[i])), kLargest + 1);
    if (i == firstDigit || i != text.size())
        return std::nullopt;
    if (value > kLargest)
        return static_cast<std::uint32_t>(kLargest);
    const auto magnitude = static_cast<std::uint32_t>(value);
    return negative ? 0u - magnitude : magnitude;
}

// The whole text, or all of it but one final "%", as a decimal number: blanks, a sign, digits
// with an optional point, an optional exponent. No "inf", "nan" or hexadecimal forms: "Infinity"
// in a chart is a word and compares as text.
std::optional<double> ReadDecimal(std::string_view text)
{
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const std::size_t numberStart = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // The C library's rounding, overflow to infinity and underflow to zero, with '.' whatever
    // the user's locale.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string number(text.substr(numberStart));
    return strtod_l(number.c_str(), nullptr, classic);
}

template <class T> int Order(T a, T b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

CellSortKey::CellSortKey(std::string text)
    : m_text(std::move(text)), m_hexadecimal(ReadHexadecimal(m_text)),
      m_decimal(ReadDecimal(m_text))
{
}

const std::optional<double>& CellSortKey::Date() const
{
    if (!m_dateRead) {
        COleDateTime date;
        if (date.ParseDateTime(m_text))
            m_date = date.m_dt;
        m_dateRead = true;
    }
    return m_date;
}

int CompareCells(const CellSortKey& a, const CellSortKey& b)
{
    if (a.m_hexadecimal && b.m_hexadecimal)
        return Order(*a.m_hexadecimal, *b.m_hexadecimal);
    if (a.m_decimal && b.m_decimal)
        return Order(*a.m_decimal, *b.m_decimal);
    if (a.Date() && b.Date())
        return Order(*a.Date(), *b.Date());
    return Order(std::string_view(a.m_text).compare(b.m_text), 0);
}
