/*
 * Turns the focal length field's text into a checked number and back into a selection or typed
 * text, and fits a length to a lens.
 */
#include "app/FocalLengthField.h"

#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>

std::optional<double> ReadFocalLength(std::string_view text)
{
    const std::optional<double> length = text::ReadWholeDouble(text::NormalizeDecimalText(text));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!length || !(*length >= kShortestFocalMm && *length <= kLongestFocalMm))
        return std::nullopt;
    return length;
}

void ShowFocalLength(CComboBox& list, std::string_view text)
{
    const int entry = list.FindStringExact(-1, text);
    list.SetCurSel(entry);
    if (entry == CB_ERR)
        list.SetWindowText(text);
}

double FocalLengthWithLens(const gear::Lens& lens, std::optional<double> current)
{
    // On an 18 to 70 mm zoom, 200 becomes 70, 50 stays, and no current length gives 18.
    return std::clamp(current.value_or(lens.shortestFocalMm), lens.shortestFocalMm,
                      lens.longestFocalMm);
}
