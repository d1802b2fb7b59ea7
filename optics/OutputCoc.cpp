/*
 * Derives a circle of confusion from a print's viewing conditions or from a pixel count, and turns
 * such a value into an entry of the 35 mm reference list.
 */
#include "optics/OutputCoc.h"

#include "optics/CameraFormat.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <cmath>

namespace optics
{
namespace
{

// The distance acuity is measured at: the near point of comfortable reading.
constexpr double kAcuityDistanceMm = 250.0;
constexpr double kReferenceSteps = 10'000.0; // per millimetre

} // namespace

double CocForPrint(const CameraFormat& camera, const PrintViewing& viewing)
{
    // At 250 mm and 5 lines per mm the eye resolves 0.2 mm; an eightfold enlargement then allows
    // 0.025 mm on the format.
    const double blurOnPrintMm =
        viewing.viewingDistanceMm / (kAcuityDistanceMm * viewing.acuityLinesPerMm);
    const double enlargement = std::hypot(viewing.widthMm, viewing.heightMm) /
                               std::hypot(camera.sensorWidthMm, camera.sensorHeightMm);
    return blurOnPrintMm / enlargement;
}

std::optional<double> CocForPixels(const CameraFormat& camera, double pixelsPerBlur)
{
    if (camera.imageWidthPixels <= 0)
        return std::nullopt;
    return pixelsPerBlur * camera.sensorWidthMm / camera.imageWidthPixels;
}

ReferenceChoice ReferenceFor(double cocMm, double cropFactor)
{
    const double reference = std::round(cocMm * cropFactor * kReferenceSteps) / kReferenceSteps;
    // Clamping returns an in-range value unchanged, so the exact comparison below is true only
    // beyond an end: 0.04003 rounds to 0.04 and is not held, while 0.0452 is.
    const double held = std::clamp(reference, kSmallestReferenceCocMm, kLargestReferenceCocMm);
    ReferenceChoice choice{text::FormatFixed(held, 4), held != reference, ""};
    if (choice.held)
        choice.note =
            "The reference is held at " + choice.text + " mm, the end of the calculator's list.";
    return choice;
}

} // namespace optics
