#pragma once

// Number <-> text with the classic "C" rules ('.' as the point, no grouping), whatever locale the
// process runs under. Every fixed-point format and every text-to-number reading of the program
// goes through here; only LocalNumberFormat.h looks at the user's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text
{

// The text printf("%0.<decimals>f", value) gives in the "C" locale, for example
// FormatFixed(2.5, 2) == "2.50"; a negative `decimals` means 6, as "%f". Values that are not
// finite have no digits to show; they read "Infinity", "-Infinity" and "Undefined" (NaN), the
// words a photographer understands.
std::string FormatFixed(double value, int decimals);

// Appends the same text to `out` without a temporary string (for the large charts).
void AppendFixed(std::string& out, double value, int decimals);

// "%f" without its trailing zeros, and then without a trailing point: 2.5 gives "2.5", 10.0
// gives "10".
std::string FormatFixedTrimmed(double value);

// Reads a decimal number as the standard library's text-to-double conversion does: leading
// white space skipped, optional sign, the longest prefix that forms a decimal number (with an
// optional exponent), 0 when there is none. ReadDouble("2.5mm") == 2.5, ReadDouble("x") == 0.
// Hexadecimal, "inf" and "nan" texts are not numbers here.
double ReadDouble(std::string_view text);

// Reads an integer as the standard library's text-to-integer conversion does: white space, sign,
// the leading decimal digits; 0 when there are none; clamped to the range of int.
int ReadInt(std::string_view text);

// The integer a dialog field holds: an optional sign and decimal digits, with blanks allowed
// before and after; nothing when anything else is there or the value lies outside int.
// ReadWholeInt(" -12 ") == -12; "12mm", "1 2" and "" are no integers here.
std::optional<int> ReadWholeInt(std::string_view text);

// The number when the whole of `text` is one decimal number as ReadDouble reads it, with nothing
// before or after it; nothing otherwise. ReadWholeDouble("-0.031") == -0.031, and " 50" and
// "50mm" are no numbers here.
std::optional<double> ReadWholeDouble(std::string_view text);

// The number when the whole of `text` is an unsigned hexadecimal number as the C library's
// base-16 conversion reads it into 32 bits: white space, a sign, an optional "0x", the digits. A
// value too large is the largest one, and a minus sign negates modulo 2^32. ReadWholeHexadecimal
// ("1A") == 26; "1A h" is no number here.
std::optional<std::uint32_t> ReadWholeHexadecimal(std::string_view text);

// `text` without the white space it starts with.
std::string_view TrimLeadingBlanks(std::string_view text);

} // namespace text
