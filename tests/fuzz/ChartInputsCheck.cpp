#include "ChartInputsCheck.h"

#include "OwnedText.h"
#include "charts/ChartLists.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using text::FormatFixed;
using text::FormatLocalNumber;
using text::NormalizeDecimalText;
using text::NumberFormatSettings;
using text::ReadDouble;
using text::ReadInt;
using text::ReadWholeDouble;
using text::ReadWholeHexadecimal;
using text::ReadWholeInt;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The distance list's loop does not depend on its limit. The program's limit would have every
// input with a step of zero list a hundred thousand entries, a hundred times slower than this.
constexpr std::size_t kEntryLimit = 1'000;

// The decimals the program formats local numbers with.
constexpr std::array kDecimals = {0, 1, 2, 4, 6};

// Locales with a separator of one character each (ASCII or not) and the plain minus sign, so
// that taking out the thousands separator and normalizing the decimal one gives back the
// classic text.
const std::array<NumberFormatSettings, 4> kLocales = {{
    {",", ".", 3, true, text::NegativeOrder::SignBefore, "-"},
    {".", ",", 32, false, text::NegativeOrder::SignBefore, "-"},
    {"\u066B", "\u066C", 3, true, text::NegativeOrder::SignBefore, "-"},
    {",", "\u202F", 30, true, text::NegativeOrder::SignBefore, "-"},
}};

// The settings of the "C" locale, but for the leading zero.
NumberFormatSettings ClassicLike(const NumberFormatSettings& locale)
{
    NumberFormatSettings classic;
    classic.leadingZero = locale.leadingZero;
    return classic;
}

// Start, end and step: the first line, the second line and the rest.
std::array<OwnedText, 3> SplitInput(std::string_view input)
{
    const auto takeLine = [&input] {
        const std::size_t newline = input.find('\n');
        const std::string_view line = input.substr(0, newline);
        input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
        return OwnedText(line);
    };
    OwnedText start = takeLine();
    OwnedText end = takeLine();
    return {std::move(start), std::move(end), OwnedText(input)};
}

std::string WithoutAll(std::string text, std::string_view removed)
{
    for (std::size_t at = text.find(removed); at != std::string::npos; at = text.find(removed, at))
        text.erase(at, removed.size());
    return text;
}

// Digits, an optional leading '-' and '.' as the point: what the local formatter formats.
bool IsPlainNumber(std::string_view text)
{
    return ReadWholeDouble(text) && text.find_first_of("+eE") == std::string_view::npos;
}

// Rounding to `decimals` moves a number by at most half a unit in its last place, give or take
// the rounding of both to doubles.
bool WithinHalfUnit(double rounded, double exact, int decimals)
{
    if (rounded == exact)
        return true;
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    const double doubleRounding = 0x1p-51 * std::max(std::fabs(rounded), std::fabs(exact));
    return std::fabs(rounded - exact) <= halfUnit * (1 + 0x1p-50) + doubleRounding;
}

void CheckReaders(std::string_view text, BrokenProperties& broken)
{
    const double value = ReadDouble(text);
    if (const std::optional<double> whole = ReadWholeDouble(text))
        broken.Expect(*whole == value, "ReadWholeDouble agrees with ReadDouble");
    broken.Expect(ReadDouble(std::string(text) + "#") == value,
                  "what follows a number that cannot extend it changes nothing");
    if (const std::optional<int> whole = ReadWholeInt(text))
        broken.Expect(ReadInt(text) == *whole && ReadDouble(text) == *whole,
                      "ReadWholeInt agrees with ReadInt and ReadDouble");
    // Read for the sanitizers alone: no other reader takes hexadecimal texts to compare with.
    ReadWholeHexadecimal(text);

    if (std::isfinite(value)) {
        broken.Expect(ReadWholeDouble(FormatFixed(value, 2)).has_value(),
                      "a fixed-point text reads as a whole number");
        // Every double has at most 1074 decimals, so this text is its exact value.
        broken.Expect(ReadDouble(FormatFixed(value, 1074)) == value,
                      "the exact decimal text of a number reads back as that number");
    }
}

void CheckLocalFormats(std::string_view text, BrokenProperties& broken)
{
    const NumberFormatSettings classic;
    for (const int decimals : kDecimals) {
        const std::string formatted = FormatLocalNumber(text, decimals, classic);
        broken.Expect(FormatLocalNumber(formatted, decimals, classic) == formatted,
                      "formatting a formatted number changes nothing");
        if (IsPlainNumber(text))
            broken.Expect(WithinHalfUnit(ReadDouble(formatted), ReadDouble(text), decimals),
                          "formatting rounds to the nearest number of the decimals asked");

        for (const NumberFormatSettings& locale : kLocales) {
            // A text that is no plain number comes back as it was, separators and all.
            if (!IsPlainNumber(text) &&
                (text.find(locale.decimalSeparator) != std::string_view::npos ||
                 text.find(locale.thousandSeparator) != std::string_view::npos))
                continue;
            const std::string local = FormatLocalNumber(text, decimals, locale);
            broken.Expect(NormalizeDecimalText(WithoutAll(local, locale.thousandSeparator),
                                               locale.decimalSeparator) ==
                              FormatLocalNumber(text, decimals, ClassicLike(locale)),
                          "a local number without its groups normalizes to the classic one");
        }
    }
}

// The value an entry shows: a two-decimal number, or the word FormatFixed writes for an
// infinity. No text reads as NaN, so no entry may show one.
std::optional<double> EntryValue(const std::string& entry)
{
    const std::optional<double> value = ReadWholeDouble(entry);
    if (value && FormatFixed(*value, 2) == entry)
        return value;
    for (const double infinity : {kInfinity, -kInfinity})
        if (entry == FormatFixed(infinity, 2))
            return infinity;
    return std::nullopt;
}

void CheckDistanceList(std::string_view start, std::string_view end, std::string_view step,
                       BrokenProperties& broken)
{
    const charts::DistanceList list = charts::MakeDistanceList(start, end, step, kEntryLimit);
    broken.Expect(list.entries.size() <= kEntryLimit, "the list keeps to its entry limit");
    broken.Expect(!list.reachedLimit || list.entries.size() == kEntryLimit,
                  "the list says it reached its limit only when it did");
    if (list.entries.empty()) {
        broken.Expect(false, "the start is always listed");
        return;
    }
    broken.Expect(list.entries.front() == FormatFixed(ReadDouble(start), 2),
                  "the list starts at the start");

    std::vector<double> values;
    for (std::size_t k = 0; k < list.entries.size(); ++k) {
        // A list stuck on one value repeats its text: read it once.
        if (k > 0 && list.entries[k] == list.entries[k - 1]) {
            values.push_back(values.back());
            continue;
        }
        const std::optional<double> value = EntryValue(list.entries[k]);
        broken.Expect(value.has_value(), "every entry is a two-decimal number");
        values.push_back(value.value_or(0));
    }
    const double stepValue = ReadDouble(step);
    const double last = EntryValue(FormatFixed(ReadDouble(end), 2)).value_or(kInfinity);
    for (std::size_t k = 1; k < values.size(); ++k) {
        broken.Expect(!(stepValue >= 0 && values[k] < values[k - 1]),
                      "a list with a step of zero or more never goes down");
        broken.Expect(!(stepValue <= 0 && values[k] > values[k - 1]),
                      "a list with a step of zero or less never goes up");
        broken.Expect(values[k] <= last, "every entry after the start is at most the end");
    }
}

} // namespace

BrokenProperties CheckChartInputs(std::string_view input)
{
    BrokenProperties broken;
    const std::array<OwnedText, 3> texts = SplitInput(input);
    for (const OwnedText& text : texts) {
        CheckReaders(text.View(), broken);
        CheckLocalFormats(text.View(), broken);
    }
    CheckDistanceList(texts[0].View(), texts[1].View(), texts[2].View(), broken);
    return broken;
}
