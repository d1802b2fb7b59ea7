#include "print/ColumnBands.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace
{

using Bands = std::vector<std::vector<int>>;

// The bands, filled in order up to `limit` wide, breaking where a group starts when the column
// that does not fit is inside a group. None when a column does not fit beside the first.
std::optional<Bands> FillBands(std::span<const int> widths, const std::vector<bool>& startsGroup,
                               int limit)
{
    const int count = static_cast<int>(widths.size());
    const auto width = [widths](int column) { return widths[static_cast<std::size_t>(column)]; };
    Bands bands;
    std::vector<int> band{0};
    int bandWidth = width(0);
    for (int column = 1; column < count;) {
        if (bandWidth + width(column) <= limit) {
            band.push_back(column);
            bandWidth += width(column);
            ++column;
            continue;
        }
        if (band.size() == 1)
            return std::nullopt;
        // Keep the group the column belongs to together on the next band, when the band keeps
        // some other column.
        auto groupStart = band.end();
        if (!startsGroup[static_cast<std::size_t>(column)]) {
            const auto inBand = std::find_if(band.rbegin(), band.rend() - 1, [&](int c) {
                return startsGroup[static_cast<std::size_t>(c)];
            });
            if (inBand != band.rend() - 1 && inBand.base() - 1 != band.begin() + 1)
                groupStart = inBand.base() - 1;
        }
        std::vector<int> next{0};
        next.insert(next.end(), groupStart, band.end());
        band.erase(groupStart, band.end());
        bands.push_back(std::move(band));
        band = std::move(next);
        bandWidth = 0;
        for (const int c : band)
            bandWidth += width(c);
    }
    bands.push_back(std::move(band));
    return bands;
}

// A band's columns stretched in proportion to their widths across `pageWidth`.
ColumnBand Stretched(std::vector<int> columns, std::span<const int> widths, int pageWidth)
{
    std::int64_t total = 0;
    for (const int column : columns)
        total += widths[static_cast<std::size_t>(column)];
    ColumnBand band{std::move(columns), {0}};
    std::int64_t sum = 0;
    for (const int column : band.columns) {
        sum += widths[static_cast<std::size_t>(column)];
        band.edges.push_back(total > 0 ? static_cast<int>(sum * pageWidth / total) : pageWidth);
    }
    return band;
}

} // namespace

std::optional<std::vector<ColumnBand>> SplitIntoBands(std::span<const int> naturalWidths,
                                                      const std::vector<bool>& startsGroup,
                                                      int pageWidth)
{
    if (naturalWidths.empty())
        return std::vector<ColumnBand>{};
    std::optional<Bands> bands = FillBands(naturalWidths, startsGroup, pageWidth);
    if (!bands)
        return std::nullopt;
    // The narrowest limit that still needs no more bands evens them out.
    int low = *std::max_element(naturalWidths.begin(), naturalWidths.end());
    int high = pageWidth;
    while (low < high) {
        const int limit = low + (high - low) / 2;
        const std::optional<Bands> tried = FillBands(naturalWidths, startsGroup, limit);
        if (tried && tried->size() <= bands->size())
            high = limit;
        else
            low = limit + 1;
    }
    if (std::optional<Bands> even = FillBands(naturalWidths, startsGroup, high);
        even && even->size() == bands->size())
        bands = std::move(even);

    std::vector<ColumnBand> result;
    for (std::vector<int>& columns : *bands)
        result.push_back(Stretched(std::move(columns), naturalWidths, pageWidth));
    return result;
}
