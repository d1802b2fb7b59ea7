/*
 * Decides whether a subject can be focused at all, from the focal length on the near side and the
 * close-up lens's power on the far side, and words the far limit for the user.
 */
#include "optics/FocusReach.h"

#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

namespace optics
{
namespace
{

constexpr int kReachDecimals = 2;

// The close-up lens as its power is written on it: "+2", "+2.5".
std::string DiopterText(double diopter, const text::NumberFormatSettings& settings)
{
    const std::string trimmed = text::FormatFixedTrimmed(diopter);
    const std::size_t point = trimmed.find('.');
    // Keeps just the decimals the trimmed text has, so localizing neither pads nor rounds: "2.5"
    // gives 1, "2" gives 0.
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(trimmed.size() - point - 1);
    return "+" + text::FormatLocalNumber(trimmed, decimals, settings);
}

} // namespace

bool FormsRealImage(double subjectMm, double focalLengthMm)
{
    return subjectMm > focalLengthMm;
}

double CloseUpLensFarthestFocusMm(double diopter)
{
    return 1000.0 / diopter;
}

double FarthestFocusMm(double diopter)
{
    // Zero and negative powers never reach the division.
    return diopter > 0.0 ? CloseUpLensFarthestFocusMm(diopter) : kUnlimitedReachMm;
}

std::string BeyondReachSentence(double diopter, DistanceUnit unit,
                                const text::NumberFormatSettings& settings)
{
    // A diopter is one per metre, so +4 gives 1000 / 4 = 250 mm, or 0.25 in metres.
    const double reach = ToUnit(CloseUpLensFarthestFocusMm(diopter), unit);
    return "With a " + DiopterText(diopter, settings) + " diopter close-up lens nothing beyond " +
           text::FormatLocalNumber(text::FormatFixed(reach, kReachDecimals), kReachDecimals,
                                   settings) +
           " " + std::string(kDistanceUnitSymbols[static_cast<std::size_t>(unit)]) + " is sharp.";
}

} // namespace optics
