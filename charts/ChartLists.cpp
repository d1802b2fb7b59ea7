#include "charts/ChartLists.h"

#include "text/ClassicNumberText.h"

#include <array>

namespace charts
{

using text::FormatFixed;

std::vector<std::string> MakeLensList()
{
    constexpr int kHalfMillimetreSteps = 595;
    constexpr std::array<std::string_view, 18> kLongLenses = {
        "305.0", "320.0", "350.0", "355.0", "360.0", "375.0", "380.0", "400.0",  "420.0",
        "450.0", "480.0", "500.0", "600.0", "610.0", "720.0", "800.0", "1000.0", "1200.0"};
    std::vector<std::string> lenses;
    lenses.reserve(kHalfMillimetreSteps + kLongLenses.size());
    for (int k = 0; k < kHalfMillimetreSteps; ++k)
        lenses.push_back(FormatFixed(3.0 + 0.5 * k, 1));
    lenses.insert(lenses.end(), kLongLenses.begin(), kLongLenses.end());
    return lenses;
}

std::string LensText(double focalLengthMm)
{
    const std::string listed = FormatFixed(focalLengthMm, 1);
    return text::ReadDouble(listed) == focalLengthMm ? listed
                                                     : text::FormatFixedTrimmed(focalLengthMm);
}

std::vector<std::string> MakeIncrementList()
{
    constexpr int kIncrements = 200;
    // Accumulated in steps of 0.05 as a single-precision value widened to double; the
    // two-decimal texts still come out 0.05, 0.10, ... 10.00 without a gap.
    constexpr double kStep = static_cast<double>(0.05f);
    std::vector<std::string> increments;
    increments.reserve(kIncrements);
    double x = kStep;
    for (int k = 0; k < kIncrements; ++k) {
        increments.push_back(FormatFixed(x, 2));
        x += kStep;
    }
    return increments;
}

DistanceList MakeDistanceList(std::string_view startText, std::string_view endText,
                              std::string_view stepText, std::size_t maxEntries)
{
    const double start = text::ReadDouble(startText);
    const double end = text::ReadDouble(endText);
    const double step = text::ReadDouble(stepText);
    DistanceList list;
    if (maxEntries == 0)
        return list;
    // The accumulated double is compared with the end, so a whole number of steps can fall just
    // outside it by rounding (1.0 to 2.0 by 0.1 stops at 1.90).
    double x = start;
    do {
        if (list.entries.size() == maxEntries) {
            list.reachedLimit = true;
            break;
        }
        list.entries.push_back(FormatFixed(x, 2));
        x = x + step;
    } while (x <= end);
    return list;
}

} // namespace charts
