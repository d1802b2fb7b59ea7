#include "charts/ChartPrintTexts.h"

namespace charts
{

std::string HyperfocalChartHeader(std::string_view units, std::string_view circleOfConfusion)
{
    std::string header = "Mirsek.DOF\r\nHyperfocal Chart\r\n\r\n";
    header.append("Units = ").append(units).append("\r\n");
    header.append("Circle of Confusion = ").append(circleOfConfusion).append(" mm\r\n");
    header.append("HF = Hyperfocal Distance\r\nNF = Near Focus Distance\r\n");
    return header;
}

std::string DofChartHeader(std::string_view units, std::string_view focalLength,
                           std::string_view circleOfConfusion)
{
    std::string header = "Mirsek.DOF\r\nDepth of Field Chart\r\n\r\n";
    header.append("Units = ").append(units).append("\r\n");
    header.append("Focal Length = ").append(focalLength).append(" mm\r\n");
    header.append("Circle of Confusion = ").append(circleOfConfusion).append(" mm\r\n");
    return header;
}

} // namespace charts
