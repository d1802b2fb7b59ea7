#pragma once

// The unit of distances, and lengths converted between it and millimetres. The calculator and
// the charts convert with these two functions only, so both give the same digits.

#include <array>
#include <string_view>

namespace optics
{

// The code is what the calculator's unit list carries as item data and what the chart dialogs
// receive.
enum class DistanceUnit : int {
    Feet = 0,
    Inches = 1,
    Meters = 2,
    Centimeters = 3,
    Millimeters = 4
};

// The unit names as the calculator's unit list shows them, indexed by the code.
inline constexpr std::array<std::string_view, 5> kDistanceUnitNames = {
    "feet", "inches", "meters", "centimeters", "millimeters"};

// The units' symbols, as a sentence writes a distance: "0.25 m".
inline constexpr std::array<std::string_view, 5> kDistanceUnitSymbols = {"ft", "in", "m", "cm",
                                                                         "mm"};

// Metres per unit. The factors of feet, inches and centimetres are the single-precision values of
// 0.3048, 0.0254 and 0.01 widened to double, so 100 centimeters is 999.9999776482582 mm; the
// millimetre, newer, is the double 0.001. A code outside the list gives 0.0.
double UnitFactor(DistanceUnit unit);

// (length / 1000) / factor: a length in millimetres in `unit`.
double ToUnit(double lengthMm, DistanceUnit unit);

// (distance × 1000) × factor: a distance in `unit` in millimetres.
double ToMillimetres(double distance, DistanceUnit unit);

} // namespace optics
