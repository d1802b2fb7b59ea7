#include "charts/ChartBuilders.h"

#include "charts/SecondCore.h"
#include "optics/DepthOfField.h"
#include "text/ClassicNumberText.h"

#include <array>
#include <future>
#include <limits>
#include <vector>

namespace charts
{
namespace
{

// The first column and a group of equal columns for each f-stop, widths from a sixth of the
// list's width.
std::vector<ChartColumn> ColumnLayout(std::string_view firstHeading, int firstWidthInUnits,
                                      std::span<const std::string_view> suffixes,
                                      std::span<const FStopEntry> fStops, int width)
{
    const int unit = width / 6;
    std::vector<ChartColumn> columns;
    columns.reserve(1 + suffixes.size() * fStops.size());
    columns.push_back({std::string(firstHeading), firstWidthInUnits * unit});
    for (const FStopEntry& fStop : fStops) {
        for (std::string_view suffix : suffixes)
            columns.push_back({std::string(fStop.label) + " " + std::string(suffix), unit});
    }
    return columns;
}

// Lists shorter than this are computed on one core: the second would not pay for the hand-over.
constexpr std::size_t kRowsWorthTheSecondCore = 1000;

// Where some of the rows put their numbers for the curves: their distances and, row by row, each
// f-stop's near and far limit. Both are empty when nobody asked for curves.
struct CurveRows {
    std::span<double> distances;
    std::span<float> limits;

    // The `count` rows from row `first` on, of `limitsPerRow` limits each.
    CurveRows Part(std::size_t first, std::size_t count, std::size_t limitsPerRow) const
    {
        if (distances.empty())
            return {};
        return {distances.subspan(first, count),
                limits.subspan(first * limitsPerRow, count * limitsPerRow)};
    }
};

// One row for each distance text: the text, then the near limit, far limit and depth of field at
// each hyperfocal distance. The curves' rows take the same numbers, one after the other.
std::vector<ChartRow> DistanceRows(std::span<const std::string> distanceTexts,
                                   std::span<const double> hyperfocals, const ChartInputs& inputs,
                                   CurveRows curves)
{
    std::vector<ChartRow> rows;
    rows.reserve(distanceTexts.size());
    ChartRowWriter row;
    std::size_t nextLimit = 0;
    for (std::size_t index = 0; index < distanceTexts.size(); ++index) {
        const std::string& distanceText = distanceTexts[index];
        row.AppendCell(distanceText);
        // The two-decimal distance the list shows, not the value its text was made from.
        const double distance = text::ReadDouble(distanceText);
        const double subjectMm = optics::ToMillimetres(distance, inputs.unit);
        if (!curves.distances.empty())
            curves.distances[index] = distance;
        for (const double hyperfocalMm : hyperfocals) {
            const optics::DofLimits limits =
                optics::DepthOfFieldLimits(inputs.focalLengthMm, hyperfocalMm, subjectMm);
            const double nearLimit = optics::ToUnit(limits.nearMm, inputs.unit);
            row.AppendFixedCell(nearLimit, 4);
            double farLimit = std::numeric_limits<double>::infinity();
            if (limits.farIsInfinite) {
                row.AppendCell(optics::kInfinityText);
                row.AppendCell(optics::kInfinityText);
            } else {
                farLimit = optics::ToUnit(limits.farMm, inputs.unit);
                row.AppendFixedCell(farLimit, 4);
                row.AppendFixedCell(farLimit - nearLimit, 4);
            }
            if (!curves.limits.empty()) {
                curves.limits[nextLimit++] = static_cast<float>(nearLimit);
                curves.limits[nextLimit++] = static_cast<float>(farLimit);
            }
        }
        rows.push_back(row.Take());
    }
    return rows;
}

std::vector<double> FNumbers(std::span<const FStopEntry> fStops)
{
    std::vector<double> fNumbers;
    fNumbers.reserve(fStops.size());
    for (const FStopEntry& fStop : fStops)
        fNumbers.push_back(text::ReadDouble(fStop.fNumberText));
    return fNumbers;
}

} // namespace

ChartTable BuildHyperfocalTable(std::span<const std::string> lensTexts,
                                std::span<const FStopEntry> fStops, const ChartInputs& inputs,
                                int width)
{
    constexpr std::array<std::string_view, 2> kSuffixes = {"HF", "NF"};
    ChartTable table(ColumnLayout("Focal Length", 2, kSuffixes, fStops, width));
    table.Reserve(lensTexts.size());
    const std::vector<double> fNumbers = FNumbers(fStops);
    ChartRowWriter row;
    for (const std::string& lensText : lensTexts) {
        row.AppendCell(lensText + " mm");
        const double focalLengthMm = text::ReadDouble(lensText);
        for (const double fNumber : fNumbers) {
            const double hyperfocal = optics::ToUnit(
                optics::HyperfocalDistance(focalLengthMm, inputs.circleOfConfusionMm, fNumber),
                inputs.unit);
            row.AppendFixedCell(hyperfocal, 2);
            // Focused at the hyperfocal distance, sharpness begins at half of it.
            row.AppendFixedCell(hyperfocal * 0.5, 2);
        }
        table.AppendRow(row.Take());
    }
    return table;
}

ChartTable BuildDofTable(std::span<const std::string> distanceTexts,
                         std::span<const FStopEntry> fStops, const ChartInputs& inputs, int width,
                         DofCurves* curves)
{
    constexpr std::array<std::string_view, 3> kSuffixes = {"Near", "Far", "DOF"};
    ChartTable table(ColumnLayout("Distance", 1, kSuffixes, fStops, width));
    table.Reserve(distanceTexts.size() + 1);
    std::vector<double> hyperfocals;
    std::vector<double> shownHyperfocals; // in the chart's unit
    for (const double fNumber : FNumbers(fStops)) {
        hyperfocals.push_back(
            optics::HyperfocalDistance(inputs.focalLengthMm, inputs.circleOfConfusionMm, fNumber));
        shownHyperfocals.push_back(optics::ToUnit(hyperfocals.back(), inputs.unit));
    }
    CurveRows curveRows;
    if (curves) {
        *curves = MakeDofCurves(distanceTexts.size(), fStops, shownHyperfocals);
        curveRows = {curves->distances, curves->limits};
    }

    // A row depends on its distance alone: the second half of a long list is computed on the
    // other core meanwhile, giving the same rows and filling its own rows of the curves.
    const std::size_t split = distanceTexts.size() < kRowsWorthTheSecondCore
                                  ? distanceTexts.size()
                                  : distanceTexts.size() / 2;
    const std::size_t limitsPerRow = 2 * fStops.size();
    std::future<std::vector<ChartRow>> secondPart;
    if (split < distanceTexts.size())
        secondPart = ComputeOnSecondCore(
            [&, later = distanceTexts.subspan(split),
             laterCurves = curveRows.Part(split, distanceTexts.size() - split, limitsPerRow)] {
                return DistanceRows(later, hyperfocals, inputs, laterCurves);
            });
    std::vector<ChartRow> firstPart;
    try {
        firstPart = DistanceRows(distanceTexts.first(split), hyperfocals, inputs,
                                 curveRows.Part(0, split, limitsPerRow));
    } catch (...) {
        // The second part reads this call's values: it must end before they go.
        if (secondPart.valid())
            secondPart.wait();
        throw;
    }
    std::vector<ChartRow> lastPart =
        secondPart.valid() ? secondPart.get() : std::vector<ChartRow>();
    for (ChartRow& row : firstPart)
        table.AppendRow(std::move(row));
    for (ChartRow& row : lastPart)
        table.AppendRow(std::move(row));

    ChartRowWriter row;
    row.AppendCell(kHyperfocalRowLabel);
    for (const double hyperfocal : shownHyperfocals) {
        const std::string shown = text::FormatFixed(hyperfocal, 4);
        for (int k = 0; k < 3; ++k)
            row.AppendCell(shown);
    }
    table.AppendRow(row.Take());
    return table;
}

} // namespace charts
