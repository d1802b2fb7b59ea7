#include "controls/CellSortKey.h"

#include "platform/system/OleDateTime.h"
#include "text/ClassicNumberText.h"

#include <string_view>

namespace
{

// The whole text, or all of it but one final "%", as a decimal number after leading blanks. No
// "inf", "nan" or hexadecimal forms: "Infinity" in a chart is a word and compares as text.
std::optional<double> ReadDecimal(std::string_view text)
{
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    return text::ReadWholeDouble(text::TrimLeadingBlanks(text));
}

template <class T> int Order(T a, T b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

CellSortKey::CellSortKey(std::string text)
    : m_text(std::move(text)), m_hexadecimal(text::ReadWholeHexadecimal(m_text)),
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
