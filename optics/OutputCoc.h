#pragma once

// The circle of confusion of what the picture becomes: a print seen from a distance, or the
// sensor's pixels, instead of a fixed reference. The calculator takes it as the 35 mm reference
// it selects, the format's circle of confusion times its crop factor.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace optics
{

struct CameraFormat;

// How a viewer sees the print.
struct PrintViewing {
    double widthMm = 0.0;
    double heightMm = 0.0;
    double viewingDistanceMm = 250.0;
    double acuityLinesPerMm = 5.0; // what the eye resolves at 25 cm
};

// The units a print's size is given in.
struct PrintUnit {
    std::string_view name; // as the user chooses it
    double millimetres;
};
inline constexpr std::array<PrintUnit, 2> kPrintUnits = {{{"cm", 10.0}, {"inches", 25.4}}};

// The blur a viewer resolves on the print, V / (250 mm x R), divided by the enlargement from the
// format to the print, the ratio of their diagonals.
double CocForPrint(const CameraFormat& camera, const PrintViewing& viewing);

// K pixels across a blur circle: K x sensor width / image width in pixels. Film has no pixels:
// nothing, nor has a format whose pixels are not known.
std::optional<double> CocForPixels(const CameraFormat& camera, double pixelsPerBlur);

// The calculator's reference list runs from 0.0050 to 0.0400 mm in steps of 0.0001.
inline constexpr double kSmallestReferenceCocMm = 0.005;
inline constexpr double kLargestReferenceCocMm = 0.04;

struct ReferenceChoice {
    std::string text;  // "0.0266", an entry of the reference list
    bool held = false; // the circle of confusion lay beyond an end of the list
    // What is said of a held reference: "The reference is held at 0.0400 mm, the end of the
    // calculator's list."; empty for one that was not.
    std::string note;
};

// The list entry nearest to `cocMm` times `cropFactor`.
ReferenceChoice ReferenceFor(double cocMm, double cropFactor);

} // namespace optics
