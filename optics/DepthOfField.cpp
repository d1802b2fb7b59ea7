/*
 * Computes the depth of field for a lens, aperture and subject distance, and turns the result into
 * display texts. CalculateDepthOfField first settles the effective focal length and the circle of
 * confusion, since the hyperfocal distance needs both and the limits need that distance in turn.
 * The formulas work in millimetres; the user's unit is converted on the way in and again on the
 * way out.
 */
#include "optics/DepthOfField.h"

#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"
#include "text/UserLocale.h"

namespace optics
{

double EffectiveFocalLength(double focalLengthMm, double diopter)
{
    // Without a close-up lens the focal length comes back exactly, with no rounding from two
    // reciprocals.
    if (diopter == 0.0)
        return focalLengthMm;
    // The close-up lens's own focal length first; its reciprocal is taken from it, not D / 1000.
    const double closeUpFocalMm = 1000.0 / diopter;
    // Reciprocals of focal lengths add up: 50 mm with 2 diopters (500 mm) gives 1 / (0.002 +
    // 0.02), about 45.45 mm.
    return 1.0 / ((1.0 / closeUpFocalMm) + (1.0 / focalLengthMm));
}

double CircleOfConfusion(double referenceCocMm, double cropFactor)
{
    return referenceCocMm / cropFactor;
}

double HyperfocalDistance(double focalLengthMm, double cocMm, double fNumber)
{
    return ((focalLengthMm * focalLengthMm) / (cocMm * fNumber)) + focalLengthMm;
}

DofLimits DepthOfFieldLimits(double focalLengthMm, double hyperfocalMm, double subjectMm)
{
    DofLimits limits;
    const double w = (hyperfocalMm - focalLengthMm) * subjectMm;
    // For f = 50, a hyperfocal distance of 10466.67 and a subject at 5000, the near limit is about
    // 3389 mm and the far limit below about 9527 mm.
    limits.nearMm = w / ((subjectMm + hyperfocalMm) - (focalLengthMm + focalLengthMm));
    // Shrinks to zero as the subject reaches the hyperfocal distance and is negative beyond it,
    // where the quotient would no longer be a far limit.
    const double beforeHyperfocal = hyperfocalMm - subjectMm;
    if (beforeHyperfocal > kInfinityThresholdMm) {
        limits.farMm = w / beforeHyperfocal;
    } else {
        limits.farIsInfinite = true;
        limits.farMm = kInfiniteFarMm;
    }
    // A subject closer than the focal length: no negative depth of field.
    if (limits.farMm < limits.nearMm)
        limits.farMm = limits.nearMm;
    return limits;
}

DofResult CalculateDepthOfField(const DofInput& input)
{
    DofResult result;
    const double f = EffectiveFocalLength(input.focalLengthMm, input.diopter);
    result.effectiveFocalMm = f;
    const double c = CircleOfConfusion(input.referenceCocMm, input.cropFactor);
    result.cocMm = c;
    const double subjectMm = ToMillimetres(input.distance, input.unit);
    const double h = HyperfocalDistance(f, c, input.fNumber);
    const DofLimits limits = DepthOfFieldLimits(f, h, subjectMm);
    result.farIsInfinite = limits.farIsInfinite;
    result.hyperfocal = ToUnit(h, input.unit);
    result.nearLimit = ToUnit(limits.nearMm, input.unit);
    result.farLimit = ToUnit(limits.farMm, input.unit);
    if (!result.farIsInfinite)
        result.totalDepth = result.farLimit - result.nearLimit;
    return result;
}

std::string EffectiveFocalText(double effectiveFocalMm)
{
    return text::FormatFixed(effectiveFocalMm, 2) + " mm";
}

DofResultTexts FormatResultTexts(const DofResult& result)
{
    return FormatResultTexts(result, text::UserNumberFormatSettings());
}

DofResultTexts FormatResultTexts(const DofResult& result,
                                 const text::NumberFormatSettings& settings)
{
    constexpr int kDecimals = 6;
    const auto local = [&settings](double value) {
        // The value is rounded to six decimals as classic text first, and that text is then put
        // into the user's number format.
        return text::FormatLocalNumber(text::FormatFixed(value, kDecimals), kDecimals, settings);
    };
    DofResultTexts texts;
    texts.effectiveFocal = EffectiveFocalText(result.effectiveFocalMm);
    texts.nearLimit = local(result.nearLimit);
    texts.farLimit = result.farIsInfinite ? std::string(kInfinityText) : local(result.farLimit);
    texts.hyperfocal = local(result.hyperfocal);
    // Stays in millimetres whatever unit the distances use.
    texts.circleOfConfusion = local(result.cocMm);
    texts.totalDepth = result.farIsInfinite ? std::string(kInfinityText) : local(result.totalDepth);
    return texts;
}

} // namespace optics
