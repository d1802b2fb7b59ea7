#pragma once

// Numbers given as option values. The whole value must be the number: "10 metres" is refused,
// not read as 10. A refusal is a UsageError naming the option and the value.

#include "cli/Options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cli
{

// The largest magnitude of a number on the command line; the smallest positive number is its
// inverse. The range lies far beyond any focal length, f-number, circle of confusion or distance
// a photographer means (the Sun is 1.5e13 centimetres away), and keeps the arithmetic finite: its
// largest product, the hyperfocal distance (focal length squared over circle of confusion times
// f-number) times the subject distance in millimetres, stays below 1e30 / 1e-30 * 1e15 * 1e3 =
// 1e78, where a double reaches 1.8e308. --help and the README name it too.
inline constexpr double kLargestNumber = 1e15;
inline constexpr double kSmallestPositiveNumber = 1 / kLargestNumber;

enum class NumberRange {
    Any,         // -kLargestNumber to kLargestNumber
    NotNegative, // no minus sign, as in a field that takes none
    Positive,    // kSmallestPositiveNumber and above
};

// The number the whole of `text` is, read with the classic rules ('.' as the point), when it is
// finite, within kLargestNumber and in `range`; nothing otherwise.
std::optional<double> ReadNumber(std::string_view text, NumberRange range);

// The refusal of `text` given to `option`, saying which numbers it takes:
// "invalid --focal 'wide': give a positive number up to 1e+15".
UsageError NumberRefusal(std::string_view option, std::string_view text, NumberRange range);

// A width and a height given as "WxH": two numbers as ReadNumber reads them in `range`, with
// one 'x' or 'X' and no blanks between them ("8x10", "23.5X15.6"); nothing otherwise.
struct WidthByHeight {
    double width = 0.0;
    double height = 0.0;
};
std::optional<WidthByHeight> ReadWidthByHeight(std::string_view text, NumberRange range);

// The shortest text that reads back as `value`, with '.' as the point: 1.5279, 2.8, 1, 1e+15.
std::string ShortestNumberText(double value);

// ReadNumber, or its refusal.
double RequireNumber(std::string_view option, std::string_view text, NumberRange range);

// RequireNumber for a number typed as into the calculator's fields: the user's decimal separator
// is understood ("10,5" in a ',' locale).
double RequireTypedNumber(std::string_view option, std::string_view text, NumberRange range);

// Refuses a value longer than the dialog field it stands for holds, naming the limit.
void RequireFieldLength(std::string_view option, std::string_view text, std::size_t maxCharacters);

} // namespace cli
