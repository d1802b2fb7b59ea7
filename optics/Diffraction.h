#pragma once

// The diffraction limit: the aperture at which the blur of diffraction alone grows to the
// format's circle of confusion. Stopped down further, more depth of field no longer buys more
// sharpness anywhere in the picture.
//
// The blur is the Airy disk, measured across to its first dark ring: 2.44 x wavelength x N, for
// green light of 0.00055 mm (the middle of what the eye sees best). It equals the circle of
// confusion c at N = c / (2.44 x 0.00055 mm), f/15 for a format whose c is 0.0203 mm.

#include <string>
#include <string_view>

namespace optics
{

inline constexpr double kGreenWavelengthMm = 0.00055;
inline constexpr double kAiryDiskDiameterPerWavelengthAndFNumber = 2.44;

// The Airy disk's diameter at `fNumber`, in millimetres.
double AiryDiskDiameterMm(double fNumber);

// The f-number whose Airy disk is as wide as `cocMm`.
double DiffractionLimitFNumber(double cocMm);

// What the calculator says of the diffraction limit of a format, and of the chosen f-stop.
struct DiffractionNote {
    std::string text; // "Diffraction softens detail beyond f/15 on this format."
    bool pastLimit = false;
};

// The note for a format with `cocMm` and the chosen stop (its exact f-number and its label, as
// "f/16"); a stop past the limit is named: "... on this format. f/16 is past it."
DiffractionNote DiffractionNoteFor(double cocMm, double fNumber, std::string_view fStopLabel);

// A positive f-number as lens makers round it, to two significant figures: 15.12 gives "15",
// 3.73 gives "3.7", 86.8 gives "87".
std::string RoundedFNumberText(double fNumber);

} // namespace optics
