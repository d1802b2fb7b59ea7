#pragma once

// Number <-> text with the classic "C" rules ('.' as the point, no grouping), whatever locale the
// process runs under. Every fixed-point format and every text-to-number reading of the program
// goes through here; only FormatLocalNumber and NormalizeDecimalText look at the user's locale.

#include <string>
#include <string_view>

namespace optics
{

// The text printf("%0.<decimals>f", value) gives in the "C" locale, for example
// FormatFixed(2.5, 2) == "2.50". Values that are not finite have no digits to show; they read
// "Infinity", "-Infinity" and "Undefined" (NaN), the words a photographer understands.
std::string FormatFixed(double value, int decimals);

// Appends the same text to `out` without a temporary string (for the large charts).
void AppendFixed(std::string& out, double value, int decimals);

// Reads a decimal number as the standard library's text-to-double conversion does: leading
// white space skipped, optional sign, the longest prefix that forms a decimal number (with an
// optional exponent), 0 when there is none. ReadDouble("2.5mm") == 2.5, ReadDouble("x") == 0.
// Hexadecimal, "inf" and "nan" texts are not numbers here.
double ReadDouble(std::string_view text);

// Reads an integer as the standard library's text-to-integer conversion does: white space, sign,
// the leading decimal digits; 0 when there are none; clamped to the range of int.
int ReadInt(std::string_view text);

// True when `text` is a decimal number as ReadDouble reads it, with nothing before or after it.
bool IsWholeDecimalNumber(std::string_view text);

} // namespace optics
