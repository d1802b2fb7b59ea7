/*
 * Chooses and places the labelled ticks of a distance axis. Each series is tried from densest to
 * sparsest, its labels measured in the DC's current font and laid out from the far end towards 0,
 * until one fits without crowding. The 0 and the boxes already taken are dealt with around that
 * choice, and the list is turned left to right at the end.
 */
#include "controls/DistanceTicks.h"

#include "platform/draw/DC.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// A series of round values: these mantissas in every `decades`-th decade, largest first.
struct Series {
    std::span<const double> mantissas;
    int decades;
};

constexpr std::array kOneTwoFive = {5.0, 2.0, 1.0};
constexpr std::array kOne = {1.0};
constexpr std::array kSeries = {Series{kOneTwoFive, 1}, Series{kOne, 1}, Series{kOne, 2},
                                Series{kOne, 3}};

// Values below this are no distance a photographer labels.
constexpr int kSmallestExponent = -6;

DistanceTick TickAt(CDC& dc, const DistanceScale& scale, double value, int exponent, int top)
{
    // A value from decade -2 shows two decimals, one from decade 0 or above none.
    const int decimals = std::max(0, -exponent);
    std::string label = text::FormatLocalNumber(text::FormatFixed(value, decimals), decimals);
    const CSize size = dc.GetTextExtent(label);
    const int x = scale.X(value);
    const int labelLeft = x - size.cx / 2;
    return {x, std::move(label), {labelLeft, top, labelLeft + size.cx, top + size.cy}};
}

bool Apart(const CRect& a, const CRect& b, int spacing)
{
    return a.right + spacing <= b.left || b.right + spacing <= a.left;
}

// A series' ticks, right to left, down to the last that stands `spacing` clear of the 0.
struct SeriesTicks {
    std::vector<DistanceTick> ticks;
    bool crowded = false; // some were left out for standing too close to the next
};

SeriesTicks TicksOf(const Series& series, CDC& dc, const DistanceScale& scale, double end, int top,
                    int right, int spacing, const DistanceTick& zero)
{
    SeriesTicks found;
    int exponent = static_cast<int>(std::floor(std::log10(end)));
    // Rounds down to a multiple of `decades`, so 1 belongs to every series. The second remainder
    // keeps negatives right: for -1 and 3 the shift is 2, giving -3.
    exponent -= ((exponent % series.decades) + series.decades) % series.decades;
    for (; exponent >= kSmallestExponent; exponent -= series.decades) {
        for (const double mantissa : series.mantissas) {
            const double value = mantissa * std::pow(10.0, exponent);
            if (value > end)
                continue;
            DistanceTick tick = TickAt(dc, scale, value, exponent, top);
            // Values only fall from here, so the rest would lie no farther right. Ending here does
            // not count as crowding, or the 0 would force a sparser series.
            if (tick.box.left < zero.box.right + spacing)
                return found;
            if (tick.box.right > right)
                continue;
            // Ticks arrive right to left, so the last one kept is the nearest neighbour.
            if (!found.ticks.empty() && !Apart(tick.box, found.ticks.back().box, spacing)) {
                found.crowded = true;
                continue;
            }
            found.ticks.push_back(std::move(tick));
        }
    }
    return found;
}

} // namespace

std::vector<DistanceTick> DistanceTicks(CDC& dc, const DistanceScale& scale, double end, int top,
                                        int left, int right, int spacing,
                                        std::span<const CRect> taken)
{
    const DistanceTick zero = TickAt(dc, scale, 0.0, 0, top);
    // The last series takes what stands apart of it, crowded or not.
    std::vector<DistanceTick> ticks;
    for (const Series& series : kSeries) {
        SeriesTicks found = TicksOf(series, dc, scale, end, top, right, spacing, zero);
        ticks = std::move(found.ticks);
        if (!found.crowded)
            break;
    }
    // The 0 goes last, as the leftmost of a list still running right to left.
    if (zero.box.left >= left)
        ticks.push_back(zero);
    // Done after the series is chosen, so taken boxes remove single ticks, the 0 included, without
    // thinning the whole series.
    std::erase_if(ticks, [&](const DistanceTick& tick) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const CRect& box) { return !Apart(tick.box, box, spacing); });
    });
    std::reverse(ticks.begin(), ticks.end());
    return ticks;
}
