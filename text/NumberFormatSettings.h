#pragma once

// How the user writes numbers: the settings LocalNumberFormat.h formats with.

#include <string>

namespace text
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

} // namespace text
