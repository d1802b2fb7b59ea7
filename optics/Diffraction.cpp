/*
 * Finds the f-number at which the Airy disk becomes as wide as a circle of confusion, and words it
 * as a note that also judges the chosen stop.
 */
#include "optics/Diffraction.h"

#include "text/ClassicNumberText.h"

#include <algorithm>
#include <cmath>

namespace optics
{

double AiryDiskDiameterMm(double fNumber)
{
    return kAiryDiskDiameterPerWavelengthAndFNumber * kGreenWavelengthMm * fNumber;
}

double DiffractionLimitFNumber(double cocMm)
{
    // The disk widens in proportion to the f-number, so its width at f/1 is the divisor: 0.0203 /
    // 0.001342 is about 15.13.
    return cocMm / AiryDiskDiameterMm(1.0);
}

std::string RoundedFNumberText(double fNumber)
{
    // The rounding step is 0.1 for 3.73 and 1 for 15.12.
    const double tensOfTheSecondFigure = std::pow(10.0, std::floor(std::log10(fNumber)) - 1.0);
    const double rounded = std::round(fNumber / tensOfTheSecondFigure) * tensOfTheSecondFigure;
    // 9.96 rounds up to 10, which has no decimal to show.
    const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(rounded))));
    return text::FormatFixed(rounded, decimals);
}

DiffractionNote DiffractionNoteFor(double cocMm, double fNumber, std::string_view fStopLabel)
{
    DiffractionNote note;
    note.text = "Diffraction softens detail beyond f/" +
                RoundedFNumberText(DiffractionLimitFNumber(cocMm)) + " on this format.";
    // Compared with the unrounded limit, not the two figures shown in the text.
    note.pastLimit = fNumber > DiffractionLimitFNumber(cocMm);
    if (note.pastLimit)
        note.text += " " + std::string(fStopLabel) + " is past it.";
    return note;
}

} // namespace optics
