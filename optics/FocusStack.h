#pragma once

// A focus stack: the frames whose sharp zones, joined, cover a zone no single f-stop covers. Frame
// 1 is focused where its near limit falls on the zone's near end; each next frame where its near
// limit falls on the previous frame's far limit, moved nearer by the overlap, measured in
// 1 / distance so that it means the same share of every frame's zone. The list ends with the
// first frame whose far limit reaches the zone's far end; a frame whose near limit would lie at
// half the hyperfocal distance or beyond is focused at the hyperfocal distance, reaches infinity
// and ends it too. With a close-up lens no frame is focused beyond its reach: the frame that would
// be is focused at the reach instead and ends the list, short of the zone's far end when it does
// not reach it. All lengths are millimetres.

#include "optics/DepthOfField.h"
#include "optics/ZonePlan.h"

#include <cstddef>
#include <vector>

namespace optics
{

// More frames than a photographer would shoot; a plan that needs more is refused.
inline constexpr std::size_t kMaxStackFrames = 10'000;

// More frames than are focused by hand: a rail or a stacking tool serves such a plan better.
inline constexpr std::size_t kMostFramesByHand = 500;

// The overlap is a share of a frame's zone, from none up to this.
inline constexpr double kMaxStackOverlap = 0.9;

struct StackFrame {
    double focusMm = 0.0;
    DofLimits limits;
};

struct FocusStack {
    std::vector<StackFrame> frames; // empty when the plan needs too many
    // How many frames the plan needs; above kMaxStackFrames only frames is left empty.
    std::size_t frameCount = 0;
    // The last frame is focused at the close-up lens's reach, and the zone goes on beyond it.
    bool stopsAtReach = false;

    bool TooManyFrames() const { return frameCount > kMaxStackFrames; }
};

// The frames at `fNumber` for `zone` (which must pass CheckZone) with `overlap` from 0 to
// kMaxStackOverlap, none focused beyond `farthestFocusMm`.
FocusStack PlanFocusStack(double focalLengthMm, double cocMm, double fNumber,
                          double farthestFocusMm, const SharpZone& zone, double overlap);

// How many frames that plan needs, from the closed form of its recurrence, without listing them.
std::size_t StackFrameCount(double focalLengthMm, double cocMm, double fNumber,
                            const SharpZone& zone, double overlap);

} // namespace optics
