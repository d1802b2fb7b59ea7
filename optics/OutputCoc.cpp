#include "optics/OutputCoc.h"

#include "optics/CameraTable.h"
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

double CocForPrint(const CameraInfo& camera, const PrintViewing& viewing)
{
    const double blurOnPrintMm =
        viewing.viewingDistanceMm / (kAcuityDistanceMm * viewing.acuityLinesPerMm);
    const double enlargement = std::hypot(viewing.widthMm, viewing.heightMm) /
                               std::hypot(camera.sensorWidthMm, camera.sensorHeightMm);
    return blurOnPrintMm / enlargement;
}

std::optional<double> CocForPixels(const CameraInfo& camera, double pixelsPerBlur)
{
    // "3008 x 2000": the width comes first; film reads "0 x 0".
    const int imageWidth = text::ReadInt(camera.imageSizeText);
    if (imageWidth <= 0)
        return std::nullopt;
    return pixelsPerBlur * camera.sensorWidthMm / imageWidth;
}

ReferenceChoice ReferenceFor(double cocMm, double cropFactor)
{
    const double reference = std::round(cocMm * cropFactor * kReferenceSteps) / kReferenceSteps;
    const double held = std::clamp(reference, kSmallestReferenceCocMm, kLargestReferenceCocMm);
    ReferenceChoice choice{text::FormatFixed(held, 4), held != reference, ""};
    if (choice.held)
        choice.note =
            "The reference is held at " + choice.text + " mm, the end of the calculator's list.";
    return choice;
}

} // namespace optics
