#include "charts/StackPlan.h"

#include "optics/DepthOfField.h"
#include "text/ClassicNumberText.h"

#include <cmath>

namespace charts
{
namespace
{

constexpr int kDistanceDecimals = 4; // as the depth-of-field chart

} // namespace

PlanInputs PlanInputsFor(const ChartInputs& chart, std::string focalLengthText,
                         std::string diopterText, double diopter)
{
    PlanInputs inputs;
    inputs.unit = chart.unit;
    inputs.circleOfConfusionMm = chart.circleOfConfusionMm;
    inputs.unitsText = chart.unitsText;
    inputs.cameraName = chart.cameraName;
    inputs.circleOfConfusionText = chart.circleOfConfusionText;
    inputs.effectiveFocalMm =
        optics::EffectiveFocalLength(text::ReadDouble(focalLengthText), diopter);
    inputs.focalLengthText = std::move(focalLengthText);
    if (diopter != 0.0)
        inputs.diopterText = std::move(diopterText);
    return inputs;
}

ChartTable BuildStackTable(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit,
                           int width)
{
    const int columnWidth = width / 5;
    ChartTable table({{"Frame", columnWidth},
                      {"Focus", columnWidth},
                      {"Near", columnWidth},
                      {"Far", columnWidth},
                      {"DOF", columnWidth}});
    table.Reserve(frames.size());
    ChartRowWriter row;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const optics::StackFrame& frame = frames[k];
        row.AppendCell(std::to_string(k + 1));
        row.AppendFixedCell(optics::ToUnit(frame.focusMm, unit), kDistanceDecimals);
        const double nearLimit = optics::ToUnit(frame.limits.nearMm, unit);
        row.AppendFixedCell(nearLimit, kDistanceDecimals);
        if (frame.limits.farIsInfinite) {
            row.AppendCell(optics::kInfinityText);
            row.AppendCell(optics::kInfinityText);
        } else {
            const double farLimit = optics::ToUnit(frame.limits.farMm, unit);
            row.AppendFixedCell(farLimit, kDistanceDecimals);
            row.AppendFixedCell(farLimit - nearLimit, kDistanceDecimals);
        }
        table.AppendRow(row.Take());
    }
    return table;
}

std::string ZoneText(const optics::SharpZone& zone, optics::DistanceUnit unit)
{
    const std::string farText =
        zone.farIsInfinite ? std::string(optics::kInfinityText)
                           : text::FormatFixed(optics::ToUnit(zone.farMm, unit), kDistanceDecimals);
    return text::FormatFixed(optics::ToUnit(zone.nearMm, unit), kDistanceDecimals) + " to " +
           farText;
}

std::string OverlapText(double overlap)
{
    return text::FormatFixed(std::round(overlap * 100.0), 0) + " %";
}

std::string StackPlanHeader(const PlanInputs& inputs, std::string_view fStopLabel,
                            const optics::SharpZone& zone, double overlap)
{
    std::string header = "Mirsek.DOF\r\nFocus Stacking Plan\r\n\r\n";
    header.append("Units = ").append(inputs.unitsText).append("\r\n");
    header.append("Camera = ").append(inputs.cameraName).append("\r\n");
    header.append("Focal Length = ").append(inputs.focalLengthText).append(" mm\r\n");
    if (!inputs.diopterText.empty())
        header.append("Close-up Lens = ").append(inputs.diopterText).append(" diopters\r\n");
    header.append("Circle of Confusion = ").append(inputs.circleOfConfusionText).append(" mm\r\n");
    header.append("F-stop = ").append(fStopLabel).append("\r\n");
    header.append("Sharp Zone = ").append(ZoneText(zone, inputs.unit)).append("\r\n");
    header.append("Overlap = ").append(OverlapText(overlap)).append("\r\n");
    return header;
}

std::string TooManyFramesMessage(std::size_t frameCount)
{
    return "This stack needs " + std::to_string(frameCount) + " frames, more than the " +
           std::to_string(optics::kMaxStackFrames) +
           " a plan lists. Choose a larger f-number or a shorter zone.";
}

} // namespace charts
