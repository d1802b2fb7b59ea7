#pragma once

// Working backwards from the sharp zone a photographer wants, [near, far], to where to focus and
// which f-stop to set. The answer is exact in the depth-of-field model of DepthOfField.h: focused
// at `focusMm` with `fNumber`, its near and far limits fall on the zone's ends.
//
// With f the effective focal length, c the format's circle of confusion and h = f^2 / (N c):
// focus s = 2 n F / (n + F), N = f^2 (F - n) / (c (F (n - f) + n (F - f))); for F at infinity,
// s = 2 n and N = f^2 / (c (2 n - f)). All lengths are millimetres.

#include "optics/DepthOfField.h"
#include "optics/FStopEntry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace optics
{

struct SharpZone {
    double nearMm = 0.0;
    double farMm = 0.0; // unused when farIsInfinite
    bool farIsInfinite = false;
};

// Why a zone has no answer: the lens must form images at all (a close-up lens of enough negative
// power cancels it or makes it diverge), and the zone's near end must lie beyond the focal
// length, where the lens forms an image, within the farthest distance the lens focuses on (a
// close-up lens's reach), and before its far end.
enum class ZoneProblem {
    None,
    LensFormsNoImage,
    NearNotBeyondFocalLength,
    NearBeyondReach,
    NearNotBeforeFar
};

ZoneProblem CheckZone(double focalLengthMm, double farthestFocusMm, const SharpZone& zone);

struct ZoneFocus {
    double focusMm = 0.0;
    double fNumber = 0.0; // exact, not a stop of any list
};

// The focus and f-number that make `zone` exactly sharp; the zone must pass CheckZone.
ZoneFocus FocusForZone(double focalLengthMm, double cocMm, const SharpZone& zone);

// The one-frame answer in terms of a list of stops.
struct ZonePlan {
    ZoneFocus exact;
    // The first stop of the list whose f-number is at least `exact.fNumber`, with the limits it
    // gives at the exact focus; none when no stop of the list reaches the zone.
    std::optional<std::size_t> stop;
    DofLimits limitsAtStop;
    double diffractionLimitFNumber = 0.0;
    bool pastDiffractionLimit = false;     // the exact f-number is
    bool stopPastDiffractionLimit = false; // the stop to set is, its exact f-number compared
    // The focus lies beyond the farthest distance the lens focuses on: no frame is sharp there.
    bool focusBeyondReach = false;
    // The stop a focus stack would use instead: the smallest aperture not past the diffraction
    // limit (the list's first stop when even that one is), and whether its stack stays within
    // the frames a plan lists.
    std::size_t stackStop = 0;
    bool stackKeepsZoneSharp = false;

    // Where one frame serves badly: no stop reaches the zone, or the one that does softens it.
    bool OneFrameServesBadly() const;
};

// `stops` in the order of the calculator's list, widest first; the zone must pass CheckZone.
ZonePlan PlanZone(double focalLengthMm, double cocMm, double farthestFocusMm, const SharpZone& zone,
                  std::span<const FStopEntry> stops);

// What the one-frame answer says besides its numbers, when it serves badly: "f/29.60 is past this
// format's diffraction limit of f/15.", or, when only the stop to set is, the StopPastLimitNote,
// "No f-stop of the list reaches f/104.00.", then the stack offered instead: "A focus stack at
// f/11 keeps the zone sharp." Nothing otherwise.
std::vector<std::string> ZonePlanNotes(const ZonePlan& plan, std::span<const FStopEntry> stops);

// "f/22 (f/22.63) is past this format's diffraction limit of f/22.35.": a stop past the limit,
// both with two decimals, as rounded they may read alike.
std::string StopPastLimitNote(std::string_view stopLabel, double stopFNumber,
                              double diffractionLimitFNumber);

// "f/9.72": an exact f-number as the plan shows it.
std::string ExactFNumberText(double fNumber);

// The exact f-number of a list entry.
double FNumberOf(const FStopEntry& stop);

} // namespace optics
