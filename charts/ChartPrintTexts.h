#pragma once

// What a printed chart says around its table: the header naming the chart with the values it was
// computed with, and the page numbers. The window and the command line print the same.

#include <string>
#include <string_view>

namespace charts
{

inline constexpr std::string_view kChartPageFormat = "Page %d of %d";

// "Mirsek.DOF", "Hyperfocal Chart", an empty line, the units, the camera, the circle of
// confusion and the legend of HF and NF, each line ended by CR LF.
std::string HyperfocalChartHeader(std::string_view units, std::string_view camera,
                                  std::string_view circleOfConfusion);
// "Mirsek.DOF", "Depth of Field Chart", an empty line, the units, the camera, the focal length
// and the circle of confusion, each line ended by CR LF.
std::string DofChartHeader(std::string_view units, std::string_view camera,
                           std::string_view focalLength, std::string_view circleOfConfusion);

} // namespace charts
