#pragma once

// How near and how far a lens can be sharp at all. The depth-of-field arithmetic answers for any
// distance; these say where its answer describes no picture: a subject at or inside the focal
// length forms no image, and a close-up lens of D diopters brings a lens focused at infinity to
// 1000 / D mm, its own focal length, so nothing farther comes into focus.

#include "optics/DistanceUnit.h"
#include "text/NumberFormatSettings.h"

#include <limits>
#include <string>

namespace optics
{

// Whether a lens of `focalLengthMm` forms a real image of a subject `subjectMm` before it: only of
// one beyond its focal length.
bool FormsRealImage(double subjectMm, double focalLengthMm);

// The farthest distance, in millimetres, a lens carrying a close-up lens of `diopter` (> 0)
// focuses on: 500 mm for +2.
double CloseUpLensFarthestFocusMm(double diopter);

// How far a lens without a close-up lens focuses.
inline constexpr double kUnlimitedReachMm = std::numeric_limits<double>::infinity();

// The farthest distance a lens focuses on with a close-up lens of `diopter`: kUnlimitedReachMm
// without one (0) or with one of negative power, which lets the lens focus farther, not nearer.
double FarthestFocusMm(double diopter);

// "With a +4 diopter close-up lens nothing beyond 0.25 m is sharp.": what a distance past the
// reach of a close-up lens of `diopter` (> 0) is told, the reach in `unit` with two decimals, the
// numbers as `settings` write them.
std::string BeyondReachSentence(double diopter, DistanceUnit unit,
                                const text::NumberFormatSettings& settings = {});

} // namespace optics
