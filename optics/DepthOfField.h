#pragma once

// The depth-of-field arithmetic: from lens, aperture, subject distance and format to the
// effective focal length, circle of confusion, hyperfocal distance, near and far limits and total
// depth of field, and the texts the calculator shows for them.
//
// Every step is one IEEE double operation, rounded, in the order written in DepthOfField.cpp; the
// results are exact to the last shown digit only if the build keeps it that way
// (-ffp-contract=off, no fast-math). Lengths are millimetres inside, DistanceUnit outside.

#include "optics/DistanceUnit.h"
#include "text/NumberFormatSettings.h"

#include <string>
#include <string_view>

namespace optics
{

struct DofInput {
    double focalLengthMm = 0.0;  // as chosen, before any close-up lens
    double fNumber = 0.0;        // exact f-number, 5.656854 for "f/5.6"
    double referenceCocMm = 0.0; // reference circle of confusion of the 35 mm format
    double cropFactor = 0.0;     // of the chosen camera or film format
    double diopter = 0.0;        // close-up lens power; 0 means none
    double distance = 0.0;       // subject distance in `unit`; a result is shown only for one > 0
    DistanceUnit unit = DistanceUnit::Feet;
};

struct DofResult {
    double effectiveFocalMm = 0.0;
    double cocMm = 0.0;
    double hyperfocal = 0.0; // in the input's unit, as are the three below
    double nearLimit = 0.0;
    double farLimit = 0.0; // meaningful only when the far limit is finite
    bool farIsInfinite = false;
    double totalDepth = 0.0; // computed only when the far limit is finite
};

// The six texts in the order the calculator fills its fields.
struct DofResultTexts {
    std::string effectiveFocal;
    std::string nearLimit;
    std::string farLimit;
    std::string hyperfocal;
    std::string circleOfConfusion;
    std::string totalDepth;
};

struct DofLimits {
    double nearMm = 0.0;
    double farMm = 0.0;
    bool farIsInfinite = false;
};

// What the far limit and the total depth read when the far limit lies at infinity.
inline constexpr std::string_view kInfinityText = "Infinity";

// The far limit used in place of infinity; it is never shown.
inline constexpr double kInfiniteFarMm = 10'000'000.0;

// How close to the hyperfocal distance (H - S, mm) a subject counts as at infinity.
inline constexpr double kInfinityThresholdMm = 0.00001;

double EffectiveFocalLength(double focalLengthMm, double diopter);
double CircleOfConfusion(double referenceCocMm, double cropFactor);
double HyperfocalDistance(double focalLengthMm, double cocMm, double fNumber);
DofLimits DepthOfFieldLimits(double focalLengthMm, double hyperfocalMm, double subjectMm);

DofResult CalculateDepthOfField(const DofInput& input);

// "50.00 mm": the effective focal length as the calculator shows it, '.' in every locale.
std::string EffectiveFocalText(double effectiveFocalMm);

// Formats with the user's number settings, read from the environment's locale on each call.
DofResultTexts FormatResultTexts(const DofResult& result);
DofResultTexts FormatResultTexts(const DofResult& result,
                                 const text::NumberFormatSettings& settings);

} // namespace optics
