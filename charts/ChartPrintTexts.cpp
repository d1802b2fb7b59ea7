/*
 * Joins texts the caller has already formatted into the header of a printed chart, as a title
 * followed by "name = value" lines, with the units and camera lines shared by both charts.
 */
#include "charts/ChartPrintTexts.h"

namespace charts
{

namespace
{

// Two bodies' cards must be told apart: the camera follows the units.
void AppendUnitsAndCamera(std::string& header, std::string_view units, std::string_view camera)
{
    header.append("Units = ").append(units).append("\r\n");
    header.append("Camera = ").append(camera).append("\r\n");
}

} // namespace

std::string HyperfocalChartHeader(std::string_view units, std::string_view camera,
                                  std::string_view circleOfConfusion)
{
    std::string header = "Mirsek.DOF\r\nHyperfocal Chart\r\n\r\n";
    AppendUnitsAndCamera(header, units, camera);
    header.append("Circle of Confusion = ").append(circleOfConfusion).append(" mm\r\n");
    // The chart's headings carry just HF and NF, so the legend has to spell them out.
    header.append("HF = Hyperfocal Distance\r\nNF = Near Focus Distance\r\n");
    return header;
}

std::string DofChartHeader(std::string_view units, std::string_view camera,
                           std::string_view focalLength, std::string_view circleOfConfusion)
{
    std::string header = "Mirsek.DOF\r\nDepth of Field Chart\r\n\r\n";
    AppendUnitsAndCamera(header, units, camera);
    // One lens holds for this whole chart, whereas the hyperfocal chart has a row for each lens.
    header.append("Focal Length = ").append(focalLength).append(" mm\r\n");
    header.append("Circle of Confusion = ").append(circleOfConfusion).append(" mm\r\n");
    return header;
}

} // namespace charts
