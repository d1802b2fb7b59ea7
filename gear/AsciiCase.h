#pragma once

// Case aside for the database's names, which are ASCII where case matters: the user's locale
// must not change what "canon" finds (a Turkish locale lowers 'I' to a dotless i).

#include <algorithm>
#include <string_view>

namespace gear
{

inline char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualAnyCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

inline bool LessAnyCase(std::string_view a, std::string_view b)
{
    return std::ranges::lexicographical_compare(
        a, b, [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

} // namespace gear
