#pragma once

// Numbers in the user's own format. The calculator and the camera information window show their
// results this way, and the typed distance may use the user's decimal separator. The settings come
// from the environment's locale (LC_ALL, LC_NUMERIC, LANG); each operation has an overload that
// takes them as a value.

#include <string>
#include <string_view>

namespace optics
{

// How a negative number is written; the sign is NumberFormatSettings::negativeSign.
enum class NegativeOrder : int {
    Parentheses = 0,     // (1.1)
    SignBefore = 1,      // -1.1
    SignSpaceBefore = 2, // - 1.1
    SignAfter = 3,       // 1.1-
    SpaceSignAfter = 4,  // 1.1 -
};

struct NumberFormatSettings {
    std::string decimalSeparator = ".";
    std::string thousandSeparator;
    // Digit group sizes from the decimal separator leftwards, one decimal digit each: 3 groups
    // by threes (1,234,567), 32 gives 12,34,567, 30 groups once (1234,567), 0 never groups. A
    // last digit that is not 0 repeats.
    int grouping = 0;
    bool leadingZero = true; // "0.5" rather than ".5"
    NegativeOrder negativeOrder = NegativeOrder::SignBefore;
    std::string negativeSign = "-";
};

// The settings of the environment's locale, read anew on every call. The group size is the first
// one the locale names, repeated. When the locale is unknown, the classic settings.
NumberFormatSettings UserNumberFormatSettings();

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

} // namespace optics
