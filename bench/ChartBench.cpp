// How fast the depth-of-field chart is built, against the floor of the same arithmetic and
// formatting with nothing kept.

#include "charts/ChartBuilders.h"
#include "charts/ChartLists.h"
#include "optics/DepthOfField.h"
#include "text/ClassicNumberText.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr std::size_t kDistances = 10'000;

std::vector<std::string> Distances()
{
    // The end is far out of reach: 10,000 steps of 0.05 stop the list near 500.
    return charts::MakeDistanceList("0.05", "1000000", "0.05", kDistances).entries;
}

charts::ChartInputs Inputs()
{
    charts::ChartInputs inputs;
    inputs.unit = optics::DistanceUnit::Feet;
    // Comes to about 0.0203 mm.
    inputs.circleOfConfusionMm = 0.031 / 1.5279;
    inputs.focalLengthMm = 50.0;
    return inputs;
}

void BM_BuildDofTable(benchmark::State& state)
{
    // Made before the loop, so neither the list nor the inputs are timed.
    const std::vector<std::string> distances = Distances();
    const charts::ChartInputs inputs = Inputs();
    for (auto _ : state) {
        charts::ChartTable table =
            charts::BuildDofTable(distances, charts::FStopTable, inputs, 900);
        // Keeps the compiler from dropping a table nobody reads; its release at the end of the
        // pass is timed as well.
        benchmark::DoNotOptimize(table);
    }
    // An item is one distance at one f-stop, so with 36 f-stops a pass counts 360,000.
    state.SetItemsProcessed(state.iterations() * kDistances * charts::FStopTable.size());
}
BENCHMARK(BM_BuildDofTable)->Unit(benchmark::kMillisecond);

// The same work per cell, written into one reused buffer.
void DofCellsFloor(benchmark::State& state, const std::vector<std::string>& distances)
{
    const charts::ChartInputs inputs = Inputs();
    // A hyperfocal distance depends on the f-stop but not on the subject distance, so each is
    // worked out once, before the timing starts.
    std::vector<double> hyperfocals;
    for (const charts::FStopEntry& fStop : charts::FStopTable)
        hyperfocals.push_back(optics::HyperfocalDistance(
            inputs.focalLengthMm, inputs.circleOfConfusionMm, text::ReadDouble(fStop.fNumberText)));
    std::string buffer;
    for (auto _ : state) {
        for (const std::string& distance : distances) {
            // Read once a row, not once a cell.
            const double subjectMm = optics::ToMillimetres(text::ReadDouble(distance), inputs.unit);
            for (const double hyperfocalMm : hyperfocals) {
                const optics::DofLimits limits =
                    optics::DepthOfFieldLimits(inputs.focalLengthMm, hyperfocalMm, subjectMm);
                const double nearLimit = optics::ToUnit(limits.nearMm, inputs.unit);
                const double farLimit = optics::ToUnit(limits.farMm, inputs.unit);
                // Clearing keeps the buffer's memory, so later cells need no new allocation.
                buffer.clear();
                text::AppendFixed(buffer, nearLimit, 4);
                // With the far limit at infinity the depth is infinite too: the text stands for
                // both, and nothing is subtracted.
                if (limits.farIsInfinite) {
                    buffer += optics::kInfinityText;
                    buffer += optics::kInfinityText;
                } else {
                    text::AppendFixed(buffer, farLimit, 4);
                    text::AppendFixed(buffer, farLimit - nearLimit, 4);
                }
                // Makes the text count as used, or the formatting could be optimised away.
                benchmark::DoNotOptimize(buffer.data());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(distances.size()) *
                            static_cast<std::int64_t>(charts::FStopTable.size()));
}

void BM_DofCellsFloor(benchmark::State& state)
{
    // The same distances as BM_BuildDofTable, so the two rates compare cell for cell.
    DofCellsFloor(state, Distances());
}
BENCHMARK(BM_DofCellsFloor)->Unit(benchmark::kMillisecond);

// The floor of the chart BM_GenerateLargestDofChart generates and shows: the dialog's distances
// from 1 to 1e12 in steps of 0.05 (the first 100,000) and all 36 f-stops.
void BM_LargestDofChartCellsFloor(benchmark::State& state)
{
    // The list is built as an argument, before the timed loop.
    DofCellsFloor(
        state,
        charts::MakeDistanceList("1.0", "1e12", "0.05", charts::kMaxDistanceEntries).entries);
}
BENCHMARK(BM_LargestDofChartCellsFloor)->Unit(benchmark::kMillisecond);

} // namespace
