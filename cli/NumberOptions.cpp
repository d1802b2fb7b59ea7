/*
 * Reads numbers from option texts, checks them against a range and words the refusals. ReadNumber
 * is the common gate: the pair reader and both Require functions go through it, so the same limits
 * hold for all of them. The Read functions give nothing for a bad value and leave the message to
 * their caller; the Require functions throw the UsageError that NumberRefusal builds.
 */
#include "cli/NumberOptions.h"

#include "cli/Messages.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace cli
{
namespace
{

bool InRange(double value, NumberRange range)
{
    switch (range) {
    case NumberRange::Any:
        return true;
    case NumberRange::NotNegative:
        return !std::signbit(value); // "-0" too has the minus sign
    case NumberRange::Positive:
        // A number above zero but below the smallest accepted one is refused too, as RangeText
        // tells the user.
        return value >= kSmallestPositiveNumber;
    }
    return false;
}

std::string RangeText(NumberRange range)
{
    switch (range) {
    case NumberRange::Any:
        return "a number from " + ShortestNumberText(-kLargestNumber) + " to " +
               ShortestNumberText(kLargestNumber);
    case NumberRange::NotNegative:
        return "a number from 0 to " + ShortestNumberText(kLargestNumber);
    case NumberRange::Positive:
        return "a positive number from " + ShortestNumberText(kSmallestPositiveNumber) + " to " +
               ShortestNumberText(kLargestNumber);
    }
    return {};
}

// Characters, not bytes: a field holds a multi-byte decimal separator as one.
std::size_t CharacterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 and they are
        // skipped. A separator stored as D9 AB counts once: D9 gives 0xC0, AB gives 0x80.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::optional<double> ReadNumber(std::string_view text, NumberRange range)
{
    const std::optional<double> value = text::ReadWholeDouble(text);
    // Written as a negated <= so that NaN, for which every such comparison is false, is refused
    // along with infinities and numbers that are too large.
    if (!value || !(std::fabs(*value) <= kLargestNumber) || !InRange(*value, range))
        return std::nullopt;
    return value;
}

std::optional<WidthByHeight> ReadWidthByHeight(std::string_view text, NumberRange range)
{
    // Splits at the first cross: "23.5x15.6" has it at index 4, giving "23.5" and "15.6". Both
    // sides must pass the same range, so a missing width or height is refused.
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> width = ReadNumber(text.substr(0, cross), range);
    const std::optional<double> height = ReadNumber(text.substr(cross + 1), range);
    if (!width || !height)
        return std::nullopt;
    return WidthByHeight{*width, *height};
}

std::string ShortestNumberText(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no check. to_chars writes no terminator, hence the end pointer.
    std::array<char, 32> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

UsageError NumberRefusal(std::string_view option, std::string_view text, NumberRange range)
{
    return UsageError("invalid " + std::string(option) + " " + Quoted(text) + ": give " +
                      RangeText(range));
}

double RequireNumber(std::string_view option, std::string_view text, NumberRange range)
{
    if (const std::optional<double> value = ReadNumber(text, range))
        return *value;
    throw NumberRefusal(option, text, range);
}

double RequireTypedNumber(std::string_view option, std::string_view text, NumberRange range)
{
    // The decimal separator is normalized for reading only; the refusal below quotes the text as
    // the user typed it.
    if (const std::optional<double> value = ReadNumber(text::NormalizeDecimalText(text), range))
        return *value;
    throw NumberRefusal(option, text, range);
}

void RequireFieldLength(std::string_view option, std::string_view text, std::size_t maxCharacters)
{
    // The limit itself is allowed: with 14, a text of 14 characters passes and one of 15 is
    // refused.
    if (CharacterCount(text) > maxCharacters)
        throw UsageError("invalid " + std::string(option) + " " + Quoted(text) + ": at most " +
                         std::to_string(maxCharacters) + " characters");
}

} // namespace cli
