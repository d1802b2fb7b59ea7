#pragma once

// Numbers in the user's own format. The calculator and the camera information window show their
// results this way, and the typed distance may use the user's decimal separator. The settings come
// from the environment's locale (UserLocale.h); each operation has an overload that takes them as
// a value.

#include "text/NumberFormatSettings.h"

#include <string>
#include <string_view>

namespace text
{

// Formats a plain number text (digits, an optional leading '-', '.' as the point) with exactly
// `decimals` decimals, rounding half away from zero or padding with zeros. A text that is not a
// plain number comes back unchanged. FormatLocalNumber("12345.6789015", 6) == "12,345.678902"
// with '.', ',' and groups of three.
std::string FormatLocalNumber(std::string_view text, int decimals);
std::string FormatLocalNumber(std::string_view text, int decimals,
                              const NumberFormatSettings& settings);

// Replaces the first occurrence of the first character of the decimal separator by '.', so the
// classic reading understands a typed "2,5" in a ',' locale. Every other character stays.
std::string NormalizeDecimalText(std::string_view text);
std::string NormalizeDecimalText(std::string_view text, std::string_view decimalSeparator);

// A number as the user types it into a field: normalized, then read as the classic reading
// does (its leading number, 0 without one).
double ReadTypedNumber(std::string_view text);

} // namespace text
