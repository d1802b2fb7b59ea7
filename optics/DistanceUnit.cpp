/*
 * Converts lengths between millimetres and a chosen unit by way of metres, with one factor table
 * serving both directions.
 */
#include "optics/DistanceUnit.h"

namespace optics
{

double UnitFactor(DistanceUnit unit)
{
    switch (unit) {
    case DistanceUnit::Feet:
        return static_cast<double>(0.3048f);
    case DistanceUnit::Inches:
        return static_cast<double>(0.0254f);
    case DistanceUnit::Meters:
        return 1.0;
    case DistanceUnit::Centimeters:
        return static_cast<double>(0.01f);
    case DistanceUnit::Millimeters:
        return 0.001;
    }
    return 0.0;
}

double ToUnit(double lengthMm, DistanceUnit unit)
{
    // Regrouping these divisions, or multiplying by a reciprocal, could change the last digits.
    return (lengthMm / 1000.0) / UnitFactor(unit);
}

double ToMillimetres(double distance, DistanceUnit unit)
{
    return (distance * 1000.0) * UnitFactor(unit);
}

} // namespace optics
