#pragma once

// A cell text of the column a report list is sorted by, read once for all the comparisons of the
// sort: as an unsigned hexadecimal number, as a decimal number, as a date, and as bytes.

#include <cstdint>
#include <optional>
#include <string>

class CellSortKey
{
public:
    explicit CellSortKey(std::string text);

    // -1, 0 or 1, by the first reading both texts have:
    // - both non-empty and wholly an unsigned hexadecimal number (leading blanks, a sign and a
    //   "0x" allowed, as the C library reads one): as unsigned 32-bit numbers ("9" < "10",
    //   "1A" < "20");
    // - both wholly a decimal number, or a decimal number and one final "%": as numbers;
    // - both dates in the user's locale: earlier first;
    // - otherwise: byte by byte, case-sensitive ("100.0 mm" < "50.0 mm", "9.5" < "Infinity").
    friend int CompareCells(const CellSortKey& a, const CellSortKey& b);

private:
    // Reading a date costs far more than the rest, and most comparisons end before it.
    const std::optional<double>& Date() const;

    std::string m_text;
    std::optional<std::uint32_t> m_hexadecimal;
    std::optional<double> m_decimal;
    mutable std::optional<double> m_date;
    mutable bool m_dateRead = false;
};
