// How fast a focus stack of nearly as many frames as a plan lists is planned: the longest list
// the plan window and 'mirsekdof-cli plan --fstop' compute.

#include "optics/FocusReach.h"
#include "optics/FocusStack.h"

#include <benchmark/benchmark.h>

namespace
{

// A 100 mm macro lens wide open at f/1 on a Nikon D70 (c = 0.031 / 1.5279 mm), frames overlapping
// by 90 %, from 200 to 380 mm: each frame's zone is about a fifth of a millimetre deep.
constexpr double kFocalMm = 100.0;
constexpr double kCocMm = 0.031 / 1.5279;
constexpr double kFNumber = 1.0;
constexpr double kOverlap = 0.9;
constexpr optics::SharpZone kZone{200.0, 380.0, false};
constexpr std::size_t kFewestFrames = 9'000;

void BM_PlanTenThousandFrameStack(benchmark::State& state)
{
    const std::size_t frameCount =
        optics::PlanFocusStack(kFocalMm, kCocMm, kFNumber, optics::kUnlimitedReachMm, kZone,
                               kOverlap)
            .frameCount;
    if (frameCount < kFewestFrames || frameCount > optics::kMaxStackFrames) {
        state.SkipWithError("the stack is no longer close to the most frames a plan lists");
        return;
    }
    for (auto _ : state) {
        optics::FocusStack stack = optics::PlanFocusStack(
            kFocalMm, kCocMm, kFNumber, optics::kUnlimitedReachMm, kZone, kOverlap);
        benchmark::DoNotOptimize(stack);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frameCount));
    state.counters["frames"] = static_cast<double>(frameCount);
}
BENCHMARK(BM_PlanTenThousandFrameStack)->Unit(benchmark::kMillisecond);

} // namespace
