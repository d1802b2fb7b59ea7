#include "optics/FocusStack.h"

#include <algorithm>
#include <cmath>

namespace optics
{
namespace
{

// The lens's h = f^2 / (N c) and H = h + f, with which near and far limits are affine in
// 1 / focus: 1 / near = ((h - f) / h) / s + 1 / h, 1 / far = ((h + f) / h) / s - 1 / h.
struct StackLens {
    double focalMm;
    double hyperfocalMm; // H

    double h() const { return hyperfocalMm - focalMm; }
};

bool Reaches(const StackFrame& frame, const SharpZone& zone)
{
    return frame.limits.farIsInfinite || (!zone.farIsInfinite && frame.limits.farMm >= zone.farMm);
}

// Where the next frame's near limit goes: the previous far limit, moved nearer by the overlap.
double NextNearLimit(const StackFrame& previous, double overlap)
{
    const double nearInverse = 1.0 / previous.limits.nearMm;
    const double farInverse = 1.0 / previous.limits.farMm;
    return 1.0 / (farInverse + overlap * (nearInverse - farInverse));
}

StackFrame FrameFocusedAt(const StackLens& lens, double focusMm)
{
    return {focusMm, DepthOfFieldLimits(lens.focalMm, lens.hyperfocalMm, focusMm)};
}

StackFrame FrameWithNearLimit(const StackLens& lens, double nearMm)
{
    return FrameFocusedAt(lens, nearMm >= lens.hyperfocalMm / 2.0
                                    ? lens.hyperfocalMm
                                    : nearMm * (lens.h() - lens.focalMm) / (lens.h() - nearMm));
}

} // namespace

// In y = 1 / near limit, y(k+1) = r y(k) - d, whose fixed point is y = 1 / f, so
// 1/f - y(k) = r^k (1/f - y(0)); the plan ends with the first frame whose y is at most `endY`.
std::size_t StackFrameCount(double focalLengthMm, double cocMm, double fNumber,
                            const SharpZone& zone, double overlap)
{
    const StackLens lens{focalLengthMm, HyperfocalDistance(focalLengthMm, cocMm, fNumber)};
    const double h = lens.h();
    const double f = lens.focalMm;
    const double farPerNear = (h + f) / (h - f); // b / a
    const double r = (1.0 - overlap) * farPerNear + overlap;
    double endY = 2.0 / lens.hyperfocalMm;
    if (!zone.farIsInfinite) {
        // The near limit whose frame's far limit is the zone's far end.
        const double reachY = (1.0 / zone.farMm + 1.0 / h) / farPerNear + 1.0 / h;
        endY = std::max(endY, reachY);
    }
    const double fixedY = 1.0 / f;
    const double steps = std::log((fixedY - endY) / (fixedY - 1.0 / zone.nearMm)) / std::log(r);
    return static_cast<std::size_t>(std::max(0.0, std::ceil(steps))) + 1;
}

FocusStack PlanFocusStack(double focalLengthMm, double cocMm, double fNumber,
                          double farthestFocusMm, const SharpZone& zone, double overlap)
{
    const StackLens lens{focalLengthMm, HyperfocalDistance(focalLengthMm, cocMm, fNumber)};
    FocusStack stack;
    StackFrame frame = FrameWithNearLimit(lens, zone.nearMm);
    for (;;) {
        // Focused at the reach, a frame is as far as the lens goes: the list ends with it.
        const bool atReach = frame.focusMm >= farthestFocusMm;
        if (atReach)
            frame = FrameFocusedAt(lens, farthestFocusMm);
        stack.frames.push_back(frame);
        if (Reaches(frame, zone))
            break;
        if (atReach) {
            stack.stopsAtReach = true;
            break;
        }
        if (stack.frames.size() == kMaxStackFrames) {
            stack.frames.clear();
            stack.frameCount = std::max(
                kMaxStackFrames + 1, StackFrameCount(focalLengthMm, cocMm, fNumber, zone, overlap));
            return stack;
        }
        frame = FrameWithNearLimit(lens, NextNearLimit(frame, overlap));
    }
    stack.frameCount = stack.frames.size();
    return stack;
}

} // namespace optics
