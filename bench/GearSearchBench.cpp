// How fast the lens database answers a keystroke in the camera and lens choosers: each prefix of
// what a photographer types, searched over every camera and every lens of the database installed
// on this machine; and how long reading that database takes on its first use.

#include "gear/LensDatabase.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace
{

const gear::LensDatabase& SystemDatabase()
{
    static const gear::LensDatabase database =
        gear::LensDatabase::Load(gear::SystemLensDatabaseFolder());
    return database;
}

// Runs `search` on every prefix of `typed`, as the chooser does one keystroke at a time, and
// reports the time a keystroke takes.
template <typename Search>
void TypeInto(benchmark::State& state, std::string_view typed, Search search)
{
    if (!SystemDatabase().IsAvailable()) {
        state.SkipWithError(SystemDatabase().Problem().c_str());
        return;
    }
    for (auto _ : state) {
        for (std::size_t length = 1; length <= typed.size(); ++length)
            benchmark::DoNotOptimize(search(typed.substr(0, length)));
    }
    state.counters["keystroke"] = benchmark::Counter(static_cast<double>(typed.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_SearchAllCameras(benchmark::State& state, std::string_view typed)
{
    TypeInto(state, typed,
             [](std::string_view words) { return SystemDatabase().SearchCameras(words); });
    state.counters["cameras"] = static_cast<double>(SystemDatabase().Cameras().size());
}
BENCHMARK_CAPTURE(BM_SearchAllCameras, sony_a7_iii, std::string_view("sony a7 iii"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchAllCameras, canon_eos_r5, std::string_view("canon eos r5"))
    ->Unit(benchmark::kMicrosecond);

// A table format has no mount: its chooser searches every lens.
void BM_SearchAllLenses(benchmark::State& state, std::string_view typed)
{
    const optics::CameraFormat withoutMount;
    TypeInto(state, typed, [&withoutMount](std::string_view words) {
        return SystemDatabase().LensesFor(withoutMount, words);
    });
    state.counters["lenses"] = static_cast<double>(SystemDatabase().Lenses().size());
}
BENCHMARK_CAPTURE(BM_SearchAllLenses, sigma_50mm_f1_4, std::string_view("sigma 50mm f/1.4"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchAllLenses, ef_70_200, std::string_view("ef 70-200"))
    ->Unit(benchmark::kMicrosecond);

void BM_ReadInstalledDatabase(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(gear::LensDatabase::Load(gear::SystemLensDatabaseFolder()));
}
BENCHMARK(BM_ReadInstalledDatabase)->Unit(benchmark::kMillisecond);

} // namespace
